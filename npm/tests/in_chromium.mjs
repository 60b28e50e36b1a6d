// The npm package's module in Chromium, served as a site would serve it:
// the seasons of a year in a zone read through the browser's Intl match the
// native command's JSON, and the page asks for nothing but itself and the
// module (the WebAssembly is inside it). Exits 77 (skipped) without
// playwright-core (web/tests) or Chromium.
//   node in_chromium.mjs PACKAGE_DIR CHROMIUM COMMAND PLAYWRIGHT_PACKAGE_JSON
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';

const [dir, chromiumPath, command, playwrightFrom] = process.argv.slice(2);
let chromium;
try {
  ({ chromium } = createRequire(playwrightFrom)('playwright-core'));
} catch {
  console.log('playwright-core not found (cd web/tests && npm ci): skipped');
  process.exit(77);
}
if (!fs.existsSync(chromiumPath) || !fs.existsSync(command)) process.exit(77);

const zone = 'Australia/Sydney';
const page = `<!doctype html><title>-</title><script type="module">
  import { seasons } from './dunmoral.mjs';
  document.title = JSON.stringify(seasons(2026, { zone: '${zone}' }).map((e) => e.local));
</script>`;
const server = http.createServer((request, response) => {
  if (request.url === '/') {
    response.setHeader('content-type', 'text/html');
    response.end(page);
  } else if (request.url === '/dunmoral.mjs') {
    response.setHeader('content-type', 'text/javascript');
    response.end(fs.readFileSync(path.join(dir, 'dunmoral.mjs')));
  } else {
    response.statusCode = 404;
    response.end();
  }
});
await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
try {
  const tab = await browser.newPage();
  const asked = [];
  tab.on('request', (request) => asked.push(request.url()));
  await tab.goto(`${origin}/`);
  await tab.waitForFunction(() => document.title !== '-', null, { timeout: 20000 });
  const got = JSON.parse(await tab.title());
  const records = JSON.parse(execFileSync(command,
    ['2026', '--model', 'true', '--zone', zone, '--format', 'json'], { encoding: 'utf8' }));
  const failures = [];
  records.forEach((record, i) => {
    const local = got[i];
    const want = [record.date_year, record.month, record.day, record.hour, record.minute, record.second];
    const have = [local.year, local.month, local.day, local.hour, local.minute, local.second];
    if (want.join() !== have.join()) failures.push(`${want} != ${have}`);
  });
  const others = asked.filter((url) => url !== `${origin}/` && url !== `${origin}/dunmoral.mjs` &&
    !url.endsWith('/favicon.ico'));
  if (others.length) failures.push(`asked for ${others.join(', ')}`);
  if (failures.length) {
    console.log(`FAILED: ${failures.join('; ')}`);
    process.exitCode = 1;
  } else {
    console.log('in_chromium: the module answers in Chromium as the command does');
  }
} finally {
  await browser.close();
  server.close();
}
