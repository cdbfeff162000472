// What the browser tests and figures share: the built page served on loopback by Debian's nginx with
// web/nginx.conf (scripts/web serve), as a deployment serves it, Debian's Chromium driven headless by
// playwright-core, and the game in the page asked line by line (its script, as `--script -` answers it;
// docs/scripting.md).
import { spawn } from 'node:child_process';
import { mkdir } from 'node:fs/promises';
import { createServer } from 'node:net';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '..', '..');
export const pageFolder = resolve(process.env.QUELLMOOR_WEB_PAGE || join(root, 'build', 'web', 'page'));
/// Where the tests leave their screenshots at a phone's shapes, to look at.
export const shots = process.env.QUELLMOOR_WEB_SHOTS || join(root, 'build', 'web', 'shots');

async function freePort() {
  const probe = createServer();
  await new Promise((done) => probe.listen(0, '127.0.0.1', done));
  const { port } = probe.address();
  await new Promise((done) => probe.close(done));
  return port;
}

/// Serves `folder` (the page by default) with nginx on a free loopback port, or on `port`; answers its
/// address, its port and a way to stop it. Test files run side by side, so a free port may be taken by
/// another file's server before this one binds it: an nginx that could not bind has ended within a
/// moment, and another port is tried.
export async function servePage(folder = pageFolder, port = undefined) {
  for (let attempt = 0; ; ++attempt) {
    const served = await serveOnce(folder, port || await freePort());
    if (served) return served;
    if (port || attempt === 5) throw new Error(`nginx could not serve ${folder}`);
  }
}

async function serveOnce(folder, port) {
  const server = spawn(join(root, 'scripts', 'web'), ['serve', String(port), folder], { stdio: ['ignore', 'ignore', 'pipe'] });
  let errors = '';
  server.stderr.on('data', (bytes) => { errors += bytes; });
  const stopped = new Promise((done) => server.on('exit', done));
  const address = `http://127.0.0.1:${port}/`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(address)).ok) break;
    } catch {
      // not listening yet
    }
    if (server.exitCode !== null) return null;
    if (tries === 100) throw new Error(`nginx did not serve ${folder}: ${errors}`);
    await new Promise((done) => setTimeout(done, 50));
  }
  await new Promise((done) => setTimeout(done, 300));
  if (server.exitCode !== null) return null;  // what answered was another file's server
  return { address, port, close: () => { server.kill(); return stopped; } };
}

function browserOptions(extra) {
  const args = [...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  return { executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args };
}

/// What the tests of a file share: the page served and a browser, started before its first test and
/// stopped after its last (`shared.server`, `shared.browser`).
export function servedPage() {
  const shared = {};
  before(async () => {
    shared.server = await servePage();
    shared.browser = await launchBrowser();
    await mkdir(shots, { recursive: true });
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

/// Debian's Chromium, headless; `extra` adds command-line switches.
export function launchBrowser(extra = []) {
  return chromium.launch(browserOptions(extra));
}

/// Debian's Chromium, headless, on a profile kept in `folder` (not a private window); `options` are the
/// context's.
export function launchProfile(folder, options = {}) {
  return chromium.launchPersistentContext(folder, { ...browserOptions([]), ...options });
}

/// A phone-like tab: touch, the given CSS size and pixel ratio; `options` adds the context's options.
export function phone(browser, width, height, scale = 1, options = {}) {
  return browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
                              ...options });
}

/// The links of the figures: 4G and slow 4G, in megabits a second and milliseconds there and back.
export const links = { '4G': { mbit: 10, rtt: 40 }, 'slow 4G': { mbit: 1.6, rtt: 150 } };

/// Emulates `link` (one of `links`) for the page's fetches, as Chromium's developer tools do.
export async function throttle(context, page, link) {
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  const bytes = link.mbit * 1e6 / 8;
  await session.send('Network.emulateNetworkConditions',
                     { offline: false, latency: link.rtt, downloadThroughput: bytes, uploadThroughput: bytes });
  return session;
}

/// The bytes on the wire (compressed, headers included) of the page and of every fetch it started before
/// its first frame, and the first frame's time from the navigation, in milliseconds.
export function firstFrameFigures(page) {
  return page.evaluate(() => {
    const first = window.quellmoorFirstFrame;
    const navigation = performance.getEntriesByType('navigation')[0];
    const fetched = performance.getEntriesByType('resource').filter((entry) => entry.startTime < first);
    return {
      firstFrame: first,
      bytes: fetched.reduce((sum, entry) => sum + entry.transferSize, navigation.transferSize),
      files: fetched.map((entry) => ({ name: entry.name, bytes: entry.transferSize, end: entry.responseEnd })),
    };
  });
}

/// The milliseconds each frame of the game took (the frame function, timed in the page) over `seconds`
/// of real time, sorted.
export async function frameTimes(page, seconds) {
  const times = await page.evaluate((milliseconds) => new Promise((done) => {
    const count = () => Module.ccall('quellmoor_frame_count', 'number', [], []);
    const start = count();
    setTimeout(() => {
      const times = [];
      for (let n = start, end = count(); n < end; ++n) times.push(Module.ccall('quellmoor_frame_time', 'number', ['number'], [n]));
      done(times.filter((time) => time >= 0));
    }, milliseconds);
  }), seconds * 1000);
  return times.sort((a, b) => a - b);
}

/// The value at `share` (0 to 1) of sorted `values`.
export const quantile = (values, share) => values[Math.min(values.length - 1, Math.floor(values.length * share))];

/// Opens the page and waits until the game draws its first frame. What the game logs is kept in
/// `page.gameLog`, a line each.
export async function openGame(page, address) {
  page.on('pageerror', (error) => console.error('page error:', error.message));
  if (!page.gameLog) {
    page.gameLog = [];
    page.on('console', (message) => page.gameLog.push(message.text()));
  }
  await page.goto(address);
  await page.waitForFunction(() => window.quellmoorFirstFrame, null, { timeout: 60000 });
}

/// One line of the game's script; its answer ("ok …" or "fail …").
export function ask(page, line) {
  return page.evaluate((text) => Module.ccall('quellmoor_ask', 'string', ['string'], [text]), line);
}

/// Asks, and fails unless the answer is "ok"; answers what follows "ok ".
export async function askOk(page, line) {
  const answer = await ask(page, line);
  if (answer !== 'ok' && !answer.startsWith('ok ')) throw new Error(`${line} was answered ${answer}`);
  return answer.slice(3);
}

/// Waits in real time, the page's own frames running, until `line` answers `wanted`.
export async function until(page, line, wanted, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  let seen;
  while (Date.now() < end) {
    seen = await ask(page, line);
    if (seen === `ok ${wanted}`) return;
    await page.waitForTimeout(50);
  }
  throw new Error(`${line} still answers ${seen}, not ${wanted}, after ${seconds} s`);
}

/// Taps the object with a finger, at its centre as the game lays it out (canvas pixels to CSS pixels).
export async function tap(page, name) {
  const shown = JSON.parse(await askOk(page, 'print objects'));
  const object = shown.objects.find((o) => o.name === name);
  if (!object) throw new Error(`${name} is not shown in ${shown.scene}`);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (object.x + object.width / 2) * box.width / shown.width,
                             box.y + (object.y + object.height / 2) * box.height / shown.height);
}

/// Asks as `ask` does; when the line made a scene wait for its pack (web/packs.js), answers once the pack
/// came and the scene loaded, as a program that waits for the screen would.
export async function askSettled(page, line) {
  const [answer, waiting] = await page.evaluate((text) => [
    Module.ccall('quellmoor_ask', 'string', ['string'], [text]), Module.quellmoorPacks.waiting()], line);
  if (waiting) await page.waitForFunction(() => !Module.quellmoorPacks.waiting(), null, { timeout: 60000, polling: 20 });
  return answer;
}

/// Waits until every save written so far is in the browser's lasting storage.
export function savesKept(page) {
  return page.waitForFunction(() => !Module.quellmoorPage.busySaving(), null, { timeout: 10000 });
}

/// Plays with the tests/e2e drivers (tests/web/page_game.py and its `args`), whose lines this relays to
/// the page while the driver holds the game's clock (a scene that waits for its pack is waited for).
export async function playWithDriver(page, ...args) {
  await page.evaluate(() => Module.ccall('quellmoor_hold_clock', null, ['number'], [1]));
  const driver = spawn('python3', ['-B', join(root, 'tests', 'web', 'page_game.py'), ...args],
                       { stdio: ['pipe', 'pipe', 'inherit'] });
  let pending = '';
  let chain = Promise.resolve();
  driver.stdout.on('data', (bytes) => {
    pending += bytes;
    let end;
    while ((end = pending.indexOf('\n')) >= 0) {
      const line = pending.slice(0, end);
      pending = pending.slice(end + 1);
      chain = chain.then(async () => driver.stdin.write((await askSettled(page, line)) + '\n'));
    }
  });
  const code = await new Promise((done) => driver.on('close', done));
  await chain;
  await page.evaluate(() => Module.ccall('quellmoor_hold_clock', null, ['number'], [0]));
  if (code !== 0) throw new Error(`the driver (${args.join(' ')}) failed`);
}

/// Holds every pack but the first until a scene of `page` waits for it, then lets it through, or fails it
/// as a lost connection would when its name is in `refused`; answers the names waited for, in order. The
/// background fetching, held at its first pack, fetches nothing more. For a context without a service
/// worker, whose fetches all pass here.
export async function packsOnlyWhenWaitedFor(context, page, refused = new Set()) {
  const waitedFor = [];
  await context.route('**/packs/*', async (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop().split('.')[0];
    if (name !== 'first') {
      try {
        await page.waitForFunction((pack) => Module.quellmoorPacks.waiting() === pack, name, { timeout: 0, polling: 20 });
      } catch {
        return;  // the page closed with the pack still held
      }
      waitedFor.push(name);
      if (refused.has(name)) {
        await route.abort('internetdisconnected');
        return;
      }
    }
    await route.continue();
  });
  return waitedFor;
}
