// The browser build's figures, printed (a measurement, not a test):
//   node tests/web/figures.mjs
// - the page's download: every file the page loads, and the help pages beside it;
// - from navigation to the first frame on screen, from the page's own clock (median of five fresh tabs),
//   for the intro and for a page started at the profile menu (?scene=Main);
// - frames per second of the world, the busiest scene, over five seconds of real time at 1280 × 720 and
//   at a phone's 844 × 390 at pixel ratio 3.
import { readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { askOk, launchBrowser, openGame, pageFolder, phone, servePage, until } from './page.mjs';

async function folderBytes(folder) {
  let total = 0;
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    total += entry.isDirectory() ? await folderBytes(path) : (await stat(path)).size;
  }
  return total;
}

const mb = (bytes) => (bytes / 1048576).toFixed(2) + ' MB';
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

let loaded = 0;
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data', 'quellmoor.svg']) {
  const bytes = (await stat(join(pageFolder, name))).size;
  loaded += bytes;
  console.log(`${name.padEnd(14)} ${mb(bytes)}`);
}
console.log(`the page loads  ${mb(loaded)} (help pages beside it: ${mb(await folderBytes(join(pageFolder, 'help')))})`);

const server = await servePage();
const browser = await launchBrowser();

async function firstFrame(query) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await openGame(page, server.address + query);
    times.push(await page.evaluate(() => window.quellmoorFirstFrame));
    await context.close();
  }
  return times;
}
for (const [what, query] of [['the intro', ''], ['the profile menu', '?scene=Main']]) {
  const times = await firstFrame(query);
  console.log(`navigation to the first frame of ${what}: median ${median(times).toFixed(0)} ms ` +
              `(${times.map((t) => t.toFixed(0)).join(', ')})`);
}

/// A new world profile through the tutorial into the world, then frames counted as the skater rides.
async function worldFrames(context) {
  const page = await context.newPage();
  await openGame(page, server.address + '?scene=Main');
  for (const line of ['click Nome', 'type Wanda', 'click Play']) await askOk(page, line);
  await until(page, 'print scene', 'Tutorial');
  for (const line of ['click Escolhe1', 'click Next0', 'click Next1', 'click Next2']) await askOk(page, line);
  await until(page, 'print scene', 'Game');
  await askOk(page, 'wait 20');  // past the welcome card, obstacles on the way
  const frames = await page.evaluate(() => new Promise((done) => {
    let count = 0;
    const start = performance.now();
    function frame(now) {
      ++count;
      if (now - start < 5000) requestAnimationFrame(frame);
      else done(count / ((now - start) / 1000));
    }
    requestAnimationFrame(frame);
  }));
  const renderer = await page.evaluate(() => (Module.SDL2 && Module.SDL2.ctx) ? 'canvas 2D' : 'WebGL');
  return { frames, renderer };
}
for (const [what, context] of [
  ['1280 x 720', await browser.newContext({ viewport: { width: 1280, height: 720 } })],
  ['844 x 390 at pixel ratio 3', await phone(browser, 844, 390, 3)],
]) {
  const { frames, renderer } = await worldFrames(context);
  console.log(`the world at ${what} (${renderer}): ${frames.toFixed(1)} frames per second`);
  await context.close();
}
await browser.close();
server.close();
