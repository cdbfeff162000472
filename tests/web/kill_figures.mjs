// How often a pass survives the browser killed right after the result screen shows it (a measurement,
// not a test): for kills 0, 3, 10 and 30 ms after, TRIES tries each (default 10) on a fresh profile,
// after PASSES earlier passes (default 0; more make the old copy of the whole WAL longer).
//   node tests/web/kill_figures.mjs [TRIES] [PASSES]     (QUELLMOOR_WEB_PAGE names another page folder)
import { passAndKill } from './kills.mjs';
import { servePage } from './page.mjs';

const tries = Number(process.argv[2] || 10);
const passes = Number(process.argv[3] || 0);
const server = await servePage();
console.log(`killed after the pass shows | passes lost of ${tries} (after ${passes} earlier passes)`);
for (const delay of [0, 3, 10, 30]) {
  let lost = 0;
  for (let i = 0; i < tries; ++i) {
    const kept = await passAndKill(server.address, delay, passes);
    if (kept.best !== '10' || kept.money !== '10') ++lost;
  }
  console.log(`${String(delay).padStart(5)} ms | ${lost}`);
}
server.close();
