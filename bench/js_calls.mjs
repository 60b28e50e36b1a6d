// The cost of one call of the npm package: the four seasons of a year in a
// named zone, the next season start after an instant, and the calendar dates
// of a year, as the C benchmark
// bench/api_call_bench.cpp makes them. Prints the median over repetitions of
// the time per call, in nanoseconds. Run with the package importable.
import { seasons, nextEvent, dates } from 'dunmoral';

const after = new Date('2026-01-01T00:00:00Z');
const calls = {
  seasons: () => seasons(2026, { zone: 'Europe/Berlin' }),
  nextEvent: () => nextEvent({ after, zone: 'Europe/Berlin' }),
  dates: () => dates(2026),
};

function medianNs(call, repetitions = 15, batch = 200) {
  call();
  const times = [];
  for (let r = 0; r < repetitions; ++r) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < batch; ++i) call();
    times.push(Number(process.hrtime.bigint() - start) / batch);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

for (const [name, call] of Object.entries(calls)) console.log(`js ${name} ${medianNs(call).toFixed(0)}`);
