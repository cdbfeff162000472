// A browser killed right after a pass: Debian's Chromium started by hand on a profile folder of its own
// (so that it can be killed as a phone kills it, with SIGKILL to the whole process group, and started
// again on the same folder), the page's game played to a pass of Game 16, the browser killed a given
// number of milliseconds after the result screen shows the pass, and the next start asked what was kept.
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { askOk, askSettled, openGame, until } from './page.mjs';

/// Chromium on `profile`, headless, with its DevTools on a free port; answers it, its process and
/// playwright's handle on it.
async function startBrowser(profile) {
  const args = ['--headless', '--remote-debugging-port=0', `--user-data-dir=${profile}`, '--no-first-run',
                '--no-default-browser-check', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--enable-unsafe-swiftshader', '--window-size=1280,720', 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const child = spawn(process.env.CHROMIUM || '/usr/bin/chromium', args,
                      { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((done, fail) => {
    let text = '';
    const timer = setTimeout(() => fail(new Error(`Chromium did not start: ${text}`)), 30000);
    child.stderr.on('data', (bytes) => {
      text += bytes;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        done(found[1]);
      }
    });
  });
  const browser = await chromium.connectOverCDP(endpoint);
  return { child, browser, page: browser.contexts()[0].pages()[0] || await browser.contexts()[0].newPage() };
}

/// SIGKILL to Chromium and every process it started; resolves once it is gone.
function kill(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  const gone = new Promise((done) => child.once('exit', done));
  process.kill(-child.pid, 'SIGKILL');
  return gone;
}

/// Plays Game 16 to a pass by `name` (a new 2D profile) with the clock held, all but the last picture.
async function playToTheLastPicture(page, name) {
  await page.evaluate(() => Module.ccall('quellmoor_hold_clock', null, ['number'], [1]));
  // A scene whose pack has not come yet is waited for, as a child waits behind the loading cover.
  for (const line of ['click Nome', `type ${name}`, 'click With3D', 'click Play', 'click BtnGame16', 'click Play',
                      'click Start', 'wait 1']) {
    const answer = await askSettled(page, line);
    if (!answer.startsWith('ok')) throw new Error(`${line}: ${answer}`);
  }
  for (let i = 0; i < 10; ++i) await askOk(page, `drag BTN${i} Sombra${i}`);
  if ((await askOk(page, 'print text Placar')) !== '10/10') throw new Error('the pictures were not all placed');
}

/// Lets the page's own frames run until the result screen shows the pass; resolves at that moment (in the
/// page, polled between its frames).
function resultShown(page) {
  return page.evaluate(() => new Promise((done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (Module.ccall('quellmoor_ask', 'string', ['string'], ['print active BoxGanhou']) === 'ok true') done();
      else channel.port2.postMessage(0);
    };
    Module.ccall('quellmoor_hold_clock', null, ['number'], [0]);
    channel.port2.postMessage(0);
  }));
}

/// One try: a fresh browser profile, a pass, a kill `delay` milliseconds after the pass shows. Answers
/// what the next start of the page finds of it.
export async function passAndKill(address, delay, passesBefore = 0) {
  const profile = await mkdtemp(join(tmpdir(), 'quellmoor-killed-'));
  try {
    let { child, browser, page } = await startBrowser(profile);
    await openGame(page, address + '?scene=Main&seed=7');
    for (let pass = 0; pass < passesBefore; ++pass) {
      await playToTheLastPicture(page, `Early${pass}`);
      await askOk(page, 'wait 3.5');
      await askOk(page, 'click Continue');
      await askOk(page, 'click Back');
    }
    await playToTheLastPicture(page, 'Maria');
    await resultShown(page);
    if (delay > 0) await new Promise((done) => setTimeout(done, delay));
    await kill(child);
    browser.close().catch(() => {});

    ({ child, browser, page } = await startBrowser(profile));
    await openGame(page, address + '?scene=Main');
    await until(page, 'print scene', 'Main');
    const kept = { best: await askOk(page, 'print key Maria_Game_16'), money: await askOk(page, 'print key Maria_Grana') };
    await browser.close();
    await kill(child);
    return kept;
  } finally {
    await rm(profile, { recursive: true, force: true });
  }
}
