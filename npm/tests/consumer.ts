// A small consumer of the package's declarations, type-checked by tsc.
import { seasons, events, nextEvent, dates, version, type Event, type CalendarDate } from 'dunmoral';

const spring: Event = seasons(2026, { model: 'true', zone: 'Europe/Berlin' })[0];
const when: Date | null = spring.utc;
const hour: number = spring.local.hour;
const terms: Event[] = events(2026, { kinds: ['terms', 'apsides'], zone: 'Asia/Shanghai', language: 'zh-Hans' });
const next: Event = nextEvent({ after: new Date(), kinds: 'seasons', zone: 'local' });
const distance: number | null = next.distanceAu;
const uncertainty: number | null = next.uncertaintyS;
const nowruz: CalendarDate = dates(2026, { calendar: ['persian', 'bahai'] })[0];
const leaning: string = nowruz.close ? nowruz.otherDate : nowruz.date;
const margin: number = dates(2026, { calendar: 'china' })[0].marginS;
export const shown: string = `${version} ${when?.toISOString()} ${hour} ${terms.length} ${distance} ` +
  `${uncertainty} ${nowruz.calendarYear} ${leaning} ${margin} ${dates(2026).length}`;
