// The browser build's figures, printed (a measurement, not a test), with the page served by nginx:
//   node tests/web/figures.mjs                (after scripts/web build; QUELLMOOR_WEB_PAGE as for the tests)
// - the page's files and packs: their bytes as built and as brotli sends them;
// - from navigation to the first frame of the profile menu (?scene=Main) and to the first tap on it that
//   the game takes (its name field brings up the keyboard), with the bytes on the wire before the first
//   frame: on loopback, on emulated 4G and slow 4G (tests/web/page.mjs `links`), cold, median of three
//   fresh tabs; and the intro's first frame;
// - a second visit with the connection cut: from navigation to the intro's first frame, median of three;
// - the WebAssembly's own time per frame (the frame function, timed in the page) of the world and of each
//   game at a phone's 844 × 390 at pixel ratio 3: median and 95th percentile over three seconds.
//
// Measured on 2026-12-30, on the project's shared 15-core machine (Chromium 156, SwiftShader), median of
// three cold tabs at 844 × 390 × 3 (before the packs: 16.0 MB, first frame 0.65 s, 13.6 s and 81 s):
//
//   link      first frame of the profile menu   it takes a tap   on the wire before it   intro's first frame
//   loopback  0.51 s                             1.11 s           1531 KB                 0.36 s
//   4G        1.84 s                             2.46 s           1531 KB                 1.75 s
//   slow 4G   8.50 s                             9.11 s           1531 KB                 8.46 s
//   a second visit, offline: the intro's first frame 0.35 s
//
//   frame function, median / 95th percentile, ms: world 4.7 / 8.8; Game 1 0.2 / 3.3, 2 1.3 / 2.4,
//   3 0.2 / 0.4, 4 2.7 / 11.3, 5 0.2 / 0.4, 6 0.4 / 0.6, 7 1.5 / 6.4, 8 0.3 / 0.4, 9 2.7 / 10.2,
//   10 2.0 / 10.2, 11 3.5 / 9.8, 12 4.6 / 9.9, 13 0.2 / 9.5, 14 0.3 / 3.0, 15 1.4 / 8.9, 16 0.6 / 0.8
//   (the 95th percentiles move with the machine's load: an earlier run had Games 9 to 12 under 3.1 ms).
import { readFile, readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';
import {
  askOk, firstFrameFigures, frameTimes, launchBrowser, links, openGame, pageFolder, phone, quantile, root,
  servePage, throttle, until,
} from './page.mjs';

const kb = (bytes) => (bytes / 1024).toFixed(0).padStart(6) + ' KB';
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (ms) => (ms / 1000).toFixed(2) + ' s';

async function sizes(file) {
  const [raw, br] = await Promise.all([stat(file), stat(file + '.br')]);
  return { raw: raw.size, br: br.size };
}

console.log('The page\'s files (as built, as sent with brotli):');
for (const name of (await readdir(pageFolder)).filter((n) => !/\.(br|gz)$/.test(n) && /\.(html|js|wasm|webmanifest|svg)$/.test(n))) {
  const { raw, br } = await sizes(join(pageFolder, name));
  console.log(`  ${name.padEnd(28)} ${kb(raw)} ${kb(br)}`);
}
const build = JSON.parse(/var build = (\{.*?\});/s.exec(await readFile(join(pageFolder, 'index.html'), 'utf8'))[1]);
console.log('The packs (files, bytes as built, as sent with brotli), in the order they come:');
let allPacks = 0;
for (const pack of build.packs) {
  const { raw, br } = await sizes(join(pageFolder, pack.file));
  allPacks += br;
  const waits = pack.scenes.length ? `waited for by ${pack.scenes.join(', ')}` : pack === build.packs[0] ? 'the first' : 'waited for by none';
  console.log(`  ${pack.name.padEnd(9)} ${String(pack.files).padStart(4)} files ${kb(raw)} ${kb(br)}  ${waits}`);
}
console.log(`  all packs sent: ${kb(allPacks)}`);

const server = await servePage();
const browser = await launchBrowser();

/// A cold tab on `link` (none: loopback) opening `query`: the first frame, the first tap taken, the bytes.
async function coldStart(link, query) {
  const context = await phone(browser, 844, 390, 3);
  const page = await context.newPage();
  if (link) await throttle(context, page, link);
  await openGame(page, server.address + query);
  const figures = await firstFrameFigures(page);
  let taken = null;
  if (query.includes('scene=Main')) {
    // Taps the name field until the page's keyboard has the focus: the menu takes a finger.
    const box = await page.locator('#canvas').boundingBox();
    const shown = JSON.parse(await askOk(page, 'print objects'));
    const field = shown.objects.find((o) => o.name === 'Nome');
    const x = box.x + (field.x + field.width / 2) * box.width / shown.width;
    const y = box.y + (field.y + field.height / 2) * box.height / shown.height;
    while (taken === null) {
      await page.touchscreen.tap(x, y);
      if (await page.evaluate(() => document.activeElement?.id === 'keyboard')) taken = await page.evaluate(() => performance.now());
    }
  }
  await context.close();
  return { ...figures, taken };
}

console.log('From navigation, cold, at 844 x 390 x 3 (median of three):');
for (const [name, link] of [['loopback', null], ['4G', links['4G']], ['slow 4G', links['slow 4G']]]) {
  const runs = [];
  for (let i = 0; i < 3; ++i) runs.push(await coldStart(link, '?scene=Main'));
  const intro = await coldStart(link, '');
  console.log(`  ${name.padEnd(9)} profile menu: first frame ${seconds(median(runs.map((r) => r.firstFrame)))}, ` +
              `takes a tap ${seconds(median(runs.map((r) => r.taken)))}, ${kb(median(runs.map((r) => r.bytes)))} before it; ` +
              `intro: first frame ${seconds(intro.firstFrame)}`);
}

{
  const context = await phone(browser, 844, 390, 3);
  const page = await context.newPage();
  await openGame(page, server.address);
  await page.waitForFunction(() => navigator.serviceWorker.controller && Module.quellmoorPacks.allHere(), null, { timeout: 120000 });
  await page.waitForTimeout(2000);  // the service worker keeps the last pack
  await context.setOffline(true);
  const times = [];
  for (let i = 0; i < 3; ++i) {
    await page.reload();
    await page.waitForFunction(() => window.quellmoorFirstFrame, null, { timeout: 30000 });
    times.push(await page.evaluate(() => window.quellmoorFirstFrame));
  }
  console.log(`A second visit offline: the intro's first frame ${seconds(median(times))} from navigation (${times.map(seconds).join(', ')})`);
  await context.close();
}

function frameLine(what, times) {
  return `  ${what.padEnd(8)} median ${quantile(times, 0.5).toFixed(1).padStart(5)} ms, 95% ${quantile(times, 0.95).toFixed(1).padStart(5)} ms ` +
         `(${times.length} frames in 3 s)`;
}

console.log('The frame function at 844 x 390 x 3, over three seconds of play:');
{
  const context = await phone(browser, 844, 390, 3, { serviceWorkers: 'block' });
  const page = await context.newPage();
  await openGame(page, server.address + '?scene=Main&seed=7');
  await page.waitForFunction(() => Module.quellmoorPacks.allHere(), null, { timeout: 60000 });
  for (const line of ['click Nome', 'type Wanda', 'click Play']) await askOk(page, line);
  await until(page, 'print scene', 'Tutorial');
  for (const line of ['click Escolhe1', 'click Next0', 'click Next1', 'click Next2']) await askOk(page, line);
  await until(page, 'print scene', 'Game');
  await askOk(page, 'wait 20');  // past the welcome card, obstacles on the way
  console.log(frameLine('world', await frameTimes(page, 3)));
  await context.close();
}
for (let number = 1; number <= 16; ++number) {
  // Each game past its opening panel: the button its tests/e2e driver presses to start it.
  const driver = await readFile(join(root, 'tests', 'e2e', `play_game${number}.py`), 'utf8');
  const start = new RegExp(`open_game\\(${number}, "([A-Za-z0-9]+)"\\)`).exec(driver);
  const context = await phone(browser, 844, 390, 3, { serviceWorkers: 'block' });
  const page = await context.newPage();
  await openGame(page, server.address + `?scene=Game${number}&seed=7`);
  if (start) {
    await page.waitForTimeout(1500);  // the panel comes in
    await askOk(page, `click ${start[1]}`);
  }
  await page.waitForTimeout(1000);
  console.log(frameLine(`Game ${number}`, await frameTimes(page, 3)));
  await context.close();
}
await browser.close();
await server.close();
