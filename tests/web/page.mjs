// What the browser tests and figures share: the built page served on loopback, Debian's Chromium
// driven headless by playwright-core, and the game in the page asked line by line (its script, as
// `--script -` answers it; docs/scripting.md).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { dirname, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '..', '..');
export const pageFolder = resolve(process.env.QUELLMOOR_WEB_PAGE || join(root, 'build', 'web', 'page'));

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.css': 'text/css', '.png': 'image/png',
};

/// Serves the page's folder on a free loopback port; answers its address and a way to stop.
export async function servePage() {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(pageFolder, path.endsWith('/') ? join(path, 'index.html') : path);
    if (!file.startsWith(pageFolder + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

/// Debian's Chromium, headless; `extra` adds command-line switches.
export function launchBrowser(extra = []) {
  const args = [...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args });
}

/// A phone-like tab: touch, the given CSS size and pixel ratio.
export function phone(browser, width, height, scale = 1) {
  return browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
}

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

/// Waits until every save written so far is in the browser's lasting storage.
export function savesKept(page) {
  return page.waitForFunction(() => !Module.quellmoorPage.busySaving(), null, { timeout: 10000 });
}
