// The game in a real browser: Debian's Chromium, headless, playing the page scripts/web builds.
//   node --test tests/web/        (QUELLMOOR_WEB_PAGE names another page folder; CHROMIUM another browser)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { askOk, launchBrowser, openGame, packsOnlyWhenWaitedFor, phone, playWithDriver, root, savesKept, servedPage, shots, tap, until } from './page.mjs';

const shared = servedPage();

test('a profile typed and entered by touch plays a game, and keeps it across a reload', async () => {
  const context = await phone(shared.browser, 844, 390);
  const page = await context.newPage();
  await openGame(page, shared.server.address + '?seed=7');
  await askOk(page, 'wait 14');  // the intro
  await until(page, 'print scene', 'Main');

  // The name field brings up the device's keyboard, whose letters reach the field.
  await tap(page, 'Nome');
  await page.waitForFunction(() => document.activeElement?.id === 'keyboard');
  await page.keyboard.type('Lucia');
  await until(page, 'print text Nome', 'Lucia');
  await page.keyboard.press('Backspace');
  await until(page, 'print text Nome', 'Luci');
  await page.keyboard.type('a');
  await tap(page, 'With3D');
  await until(page, 'print text com3d', '[       ]  With 3D');
  await tap(page, 'Play');
  await until(page, 'print scene', 'Games');
  assert.notEqual(await page.evaluate(() => document.activeElement?.id), 'keyboard', 'the keyboard went away');

  await playWithDriver(page, 'game', '15', join(root, 'content', 'game15.json'), 'Lucia');
  assert.equal(await askOk(page, 'print key "Lucia_Game_15"'), '10');
  await savesKept(page);

  await page.reload();
  await page.waitForFunction(() => window.quellmoorFirstFrame, null, { timeout: 60000 });
  await askOk(page, 'wait 14');
  await until(page, 'print scene', 'Main');
  assert.equal(await askOk(page, 'print text SS_1'), 'Lucia');
  assert.equal(await askOk(page, 'print key "Lucia_Game_15"'), '10');
  assert.equal(await askOk(page, 'print key "Lucia_Grana"'), '10');
  await tap(page, 'SS_1');
  await until(page, 'print text Nome', 'Lucia');
  await tap(page, 'Play');
  await until(page, 'print scene', 'Games');
  assert.equal(await askOk(page, 'print active Check15'), 'true');
  await page.screenshot({ path: join(shots, 'games-844x390.png') });

  // Sharing the score board downloads its picture, and says so with the name the download has.
  await tap(page, 'BtnScore');
  await until(page, 'print scene', 'Pontuacao');
  assert.equal(await askOk(page, 'print text TxtNome'), 'Lucia');
  const download = page.waitForEvent('download');
  await tap(page, 'Share');
  const picture = await download;
  assert.equal(picture.suggestedFilename(), 'Lucia_save.png');
  const bytes = await readFile(await picture.path());
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG picture');
  await until(page, 'print text Aviso', 'The picture was downloaded as Lucia_save.png.');
  await context.close();
});

test('all sixteen games and the world play in the page, each fetching its pack when it first opens', async () => {
  // No service worker, so that every fetch passes the test's route.
  const context = await shared.browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const waitedFor = await packsOnlyWhenWaitedFor(context, page);
  await openGame(page, shared.server.address + '?scene=Main&seed=7');  // as the desktop's run of all sixteen
  await playWithDriver(page, 'all', join(root, 'content'));
  assert.equal(await askOk(page, 'print scene'), 'Fim');
  const games = Array.from({ length: 16 }, (_, i) => `game${String(i + 1).padStart(2, '0')}`);
  assert.deepEqual(waitedFor.filter((name) => name.startsWith('game')), games, 'each game waited for its pack, once');
  assert.deepEqual(waitedFor.filter((name) => !name.startsWith('game')).sort(), ['end', 'score', 'tutorial', 'world']);
  // Every frame of the run was drawn: each emoji it showed was packed, each clip it said was there.
  assert.deepEqual(page.gameLog.filter((line) => /no packed picture|clip file|cannot open/.test(line)), []);
  await context.close();
});

test('a damaged save in the browser is set aside and a fresh one starts', async () => {
  const context = await phone(shared.browser, 844, 390);
  const page = await context.newPage();
  await openGame(page, shared.server.address);
  await page.evaluate(() => new Promise((done) => {
    Module.FS.writeFile('/save/save.db', 'this is no database');
    Module.FS.syncfs(false, done);
  }));
  await page.reload();
  await page.waitForFunction(() => window.quellmoorFirstFrame, null, { timeout: 60000 });
  await askOk(page, 'wait 14');
  await until(page, 'print scene', 'Main');
  await savesKept(page);
  const files = await page.evaluate(() => Module.FS.readdir('/save'));
  assert.ok(files.includes('save.db.damaged-1'), `the damaged file is kept aside: ${files}`);
  assert.equal(await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/save/save.db.damaged-1'))),
               'this is no database');
  assert.equal(await askOk(page, 'print key Saves'), 'missing');
  await context.close();
});

test('a second tab on the same saves says the game is already open, and does not start', async () => {
  const context = await phone(shared.browser, 844, 390);
  const first = await context.newPage();
  await openGame(first, shared.server.address + '?scene=Main');
  const second = await context.newPage();
  await second.goto(shared.server.address + '?scene=Main');
  await second.waitForSelector('#message:not([hidden])');
  assert.match(await second.textContent('#message-text'), /already open in another tab/);
  assert.equal(await second.evaluate(() => window.quellmoorFirstFrame), undefined);
  assert.equal(await askOk(first, 'print scene'), 'Main', 'the first tab plays on');
  await context.close();
});

test('a phone held upright is asked to turn, and the game goes on when it is turned', async () => {
  const context = await phone(shared.browser, 390, 844, 3);
  const page = await context.newPage();
  await openGame(page, shared.server.address + '?scene=Main');
  await page.waitForTimeout(300);
  assert.equal(await page.locator('#turn').isVisible(), true);
  await page.screenshot({ path: join(shots, 'upright-390x844.png') });
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  assert.equal(await page.locator('#turn').isVisible(), false);
  const shown = JSON.parse(await askOk(page, 'print objects'));
  assert.deepEqual([shown.width, shown.height], [844 * 3, 390 * 3], 'the game fills the turned screen');
  await page.screenshot({ path: join(shots, 'main-844x390.png') });
  await context.close();
});

test('without WebGL the game draws in software, filling the screen; the page offers no Quit', async () => {
  const bare = await launchBrowser(['--disable-webgl', '--disable-3d-apis']);
  const context = await phone(bare, 844, 390, 2);
  const page = await context.newPage();
  await openGame(page, shared.server.address + '?scene=Main');
  const shown = JSON.parse(await askOk(page, 'print objects'));
  assert.deepEqual([shown.width, shown.height], [844, 390], 'software drawing is at CSS pixel size');
  await page.screenshot({ path: join(shots, 'software-844x390.png') });
  // A page cannot close its tab: the profile menu has no Quit there.
  assert.equal(await askOk(page, 'print active Quit'), 'false');
  assert.equal(await askOk(page, 'print active Play'), 'true');
  await bare.close();
});

test('a browser without WebAssembly gets a clear message', async () => {
  const context = await shared.browser.newContext();
  await context.addInitScript(() => { delete window.WebAssembly; });
  const page = await context.newPage();
  await page.goto(shared.server.address);
  await page.waitForSelector('#message:not([hidden])');
  assert.match(await page.textContent('#message-text'), /lacks WebAssembly/);
  assert.equal(await page.locator('#loading').isVisible(), false);
  await context.close();
});

test('the help pages open in a new tab, served beside the game', async () => {
  const context = await phone(shared.browser, 844, 390);
  const page = await context.newPage();
  await openGame(page, shared.server.address + '?scene=Suporte');
  assert.equal(await page.title(), 'Quellmoor');
  assert.equal(await page.getAttribute('link[rel=icon]', 'href'), 'quellmoor.svg');
  const opened = page.waitForEvent('popup');
  await tap(page, 'LinkComoJogar');
  const help = await opened;
  await help.waitForLoadState();
  assert.match(help.url(), /\/help\/en\/how-to-play\.html$/);
  assert.match(await help.title(), /How to play/);
  await context.close();
});

