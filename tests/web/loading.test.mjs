// How the page comes to a browser: little on the wire before the first menu, each game's pack when it
// opens, offline after the first visit, installable, and updated without mixing two versions.
//   node --test tests/web/loading.test.mjs      (as page.test.mjs, after scripts/web build)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, rename, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import {
  askOk, firstFrameFigures, launchProfile, links, openGame, packsOnlyWhenWaitedFor, pageFolder, phone, playWithDriver,
  root, savesKept, servePage, servedPage, shots, tap, throttle, until,
} from './page.mjs';

const shared = servedPage();

/// Waits until `holds()` (which may be asynchronous) answers true, for at most a minute.
async function eventually(holds, what) {
  for (const end = Date.now() + 60000; Date.now() < end;) {
    if (await holds()) return;
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error(`${what} did not happen within a minute`);
}

/// What sw.js names: the version and its files with their SHA-256.
function workerBuild(text) {
  return JSON.parse(/const build = (\{.*?\});/.exec(text)[1]);
}

/// A new profile, from the profile menu to the games menu, by the game's script.
async function newProfile(page, name) {
  for (const line of ['click Nome', `type ${name}`, 'click With3D', 'click Play']) await askOk(page, line);
  await until(page, 'print scene', 'Games');
}

test('the profile menu comes with little on the wire, every file compressed and cached by its name', async () => {
  // What the network carries: with a service worker, a file it answers from its cache has no headers of the wire.
  const context = await phone(shared.browser, 844, 390, 3, { serviceWorkers: 'block' });
  const page = await context.newPage();
  const headers = new Map();
  page.on('response', (response) => headers.set(new URL(response.url()).pathname, response.headers()));
  await openGame(page, shared.server.address + '?scene=Main');
  const figures = await firstFrameFigures(page);
  assert.ok(figures.bytes < 2.5e6, `${figures.bytes} bytes came before the first menu: ${JSON.stringify(figures.files)}`);
  const early = ['/', ...figures.files.map((file) => new URL(file.name).pathname)];
  assert.ok(early.some((path) => /\/packs\/first\.[0-9a-f]{16}\.pack$/.test(path)), early.join(' '));
  for (const path of early) {
    assert.equal(headers.get(path)['content-encoding'], 'br', `${path} came compressed`);
    const versioned = /\.[0-9a-f]{16}\.(js|wasm|pack)$/.test(path);
    assert.equal(headers.get(path)['cache-control'], versioned ? 'public, max-age=31536000, immutable' : 'no-cache', path);
  }
  const wasm = early.find((path) => path.endsWith('.wasm'));
  assert.equal(headers.get(wasm)['content-type'], 'application/wasm');
  // Without brotli a browser gets the .gz beside each file; the service worker is never cached.
  const worker = await page.request.get(shared.server.address + 'sw.js', { headers: { 'Accept-Encoding': 'gzip' } });
  assert.equal(worker.headers()['content-encoding'], 'gzip');
  assert.equal(worker.headers()['cache-control'], 'no-cache');
  assert.match(worker.headers()['content-type'], /^text\/javascript/);
  assert.equal((await page.request.get(shared.server.address + 'manifest.webmanifest')).headers()['content-type'],
               'application/manifest+json; charset=utf-8');
  // The profile menu shows no emoji and says no clip missing from the first pack.
  await page.waitForTimeout(500);
  assert.deepEqual(page.gameLog.filter((line) => /no packed picture|clip file|cannot open/.test(line)), []);
  await context.close();
});

test('the page installs on a home screen: its manifest, icons and service worker, no installability error', async () => {
  // Chromium installs nothing from a private window, which every new context is: this one has a profile.
  const profile = await mkdtemp(join(tmpdir(), 'quellmoor-profile-'));
  const context = await launchProfile(profile, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
                                                 hasTouch: true, isMobile: true });
  try {
    const page = context.pages()[0] || await context.newPage();
    await openGame(page, shared.server.address);
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
    const session = await context.newCDPSession(page);
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.name, 'Quellmoor');
    assert.equal(data.short_name, 'Quellmoor');
    assert.equal(data.display, 'fullscreen');
    assert.equal(data.orientation, 'landscape');
    assert.equal(data.theme_color, '#2b8fd6');
    assert.deepEqual(data.icons.map((icon) => icon.sizes), ['192x192', '512x512', 'any']);
    for (const icon of data.icons) {
      const answer = await page.request.get(new URL(icon.src, shared.server.address).href);
      assert.equal(answer.headers()['content-type'].split(';')[0], icon.type, icon.src);
    }
  } finally {
    await context.close();
    await rm(profile, { recursive: true, force: true });
  }
});

test('a second visit without a connection starts, reaches the profile menu and plays a game', async () => {
  const context = await phone(shared.browser, 844, 390);
  const page = await context.newPage();
  await openGame(page, shared.server.address + '?seed=7');
  // The first visit ends with every file of its version kept: the packs fetched in the background too.
  const expected = workerBuild(await readFile(join(pageFolder, 'sw.js'), 'utf8'));
  await eventually(() => page.evaluate(async (build) => {
    const cache = await caches.open('quellmoor-' + build.version);
    return (await cache.keys()).length === build.files.length && Module.quellmoorPacks.allHere();
  }, expected), 'every file kept by the service worker');

  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.quellmoorFirstFrame, null, { timeout: 30000 });
  await askOk(page, 'wait 14');  // the intro
  await until(page, 'print scene', 'Main');
  await newProfile(page, 'Olgaa');
  await playWithDriver(page, 'game', '9', join(root, 'content', 'game09.json'), 'Olgaa');
  assert.equal(await askOk(page, 'print key "Olgaa_Game_9"'), '10');
  assert.deepEqual(page.gameLog.filter((line) => /could not be fetched|no packed picture|clip file/.test(line)), []);
  await context.close();
});

test('a game opened before its pack came waits on the cover, which shows its progress', async () => {
  const context = await phone(shared.browser, 844, 390, 3, { serviceWorkers: 'block' });
  const page = await context.newPage();
  const waitedFor = await packsOnlyWhenWaitedFor(context, page);
  await openGame(page, shared.server.address + '?scene=Main&seed=7');
  await newProfile(page, 'Ruben');
  await throttle(context, page, links['slow 4G']);
  await tap(page, 'BtnGame7');  // the largest pack
  await page.waitForSelector('#loading.over:not([hidden])');
  await page.waitForFunction(() => parseFloat(document.querySelector('#bar div').style.width) > 30);
  assert.equal(await page.textContent('#status'), 'Loading…');
  assert.equal(await askOk(page, 'print scene'), 'Games', 'the games menu stays while the pack comes');
  await page.screenshot({ path: join(shots, 'cover-844x390.png') });
  await until(page, 'print scene', 'Titulo', 30);
  assert.equal(await page.locator('#loading').isVisible(), false);
  assert.deepEqual(waitedFor, ['game07']);
  await page.waitForTimeout(1500);  // the title screen comes in
  await page.screenshot({ path: join(shots, 'first-open-844x390.png') });
  await context.close();
});

test('a pack that cannot come says so, the menu stays, and the next try fetches it again', async () => {
  const context = await phone(shared.browser, 844, 390, 1, { serviceWorkers: 'block' });
  const page = await context.newPage();
  const refused = new Set(['game08']);
  const waitedFor = await packsOnlyWhenWaitedFor(context, page, refused);
  await openGame(page, shared.server.address + '?scene=Main&seed=7');
  await newProfile(page, 'Inesa');
  await tap(page, 'BtnGame8');
  await page.waitForSelector('#status-ok:not([hidden])');
  await page.waitForFunction(() => /could not be fetched/.test(document.getElementById('status').textContent));
  await page.click('#status-ok');
  await until(page, 'print scene', 'Games');
  assert.ok(page.gameLog.some((line) => /the files of the scene "Titulo" could not be fetched/.test(line)));
  refused.clear();
  await tap(page, 'BtnGame8');
  await until(page, 'print scene', 'Titulo');
  assert.deepEqual(waitedFor, ['game08', 'game08']);
  await context.close();
});

/// Writes `text` to `file` with its .br and .gz, as the build does.
async function writeCompressed(file, text) {
  await writeFile(file, text);
  await writeFile(file + '.br', brotliCompressSync(Buffer.from(text)));
  await writeFile(file + '.gz', gzipSync(Buffer.from(text)));
}

const sha256 = (text) => createHash('sha256').update(text).digest('hex');

/// A copy of the page at `to` as the next build makes it when one help page changed: a new version, so
/// a new entry page and service worker, the same versioned files.
async function nextVersion(from, to) {
  await cp(from, to, { recursive: true });
  const help = join(to, 'help', 'en', 'how-to-play.html');
  const page = (await readFile(help, 'utf8')).replace('</body>', '<p id="next">A new version.</p></body>');
  await writeCompressed(help, page);
  const workerText = await readFile(join(to, 'sw.js'), 'utf8');
  const build = workerBuild(workerText);
  const version = sha256(build.version).slice(0, 16);
  const entry = (await readFile(join(to, 'index.html'), 'utf8')).replace(`"version":"${build.version}"`, `"version":"${version}"`);
  await writeCompressed(join(to, 'index.html'), entry);
  const sums = { 'help/en/how-to-play.html': sha256(page), 'index.html': sha256(entry) };
  const next = { ...build, version, files: build.files.map(([path, sum]) => [path, sums[path] || sum]) };
  await writeCompressed(join(to, 'sw.js'), workerText.replace(JSON.stringify(build), JSON.stringify(next)));
  return version;
}

/// Asks the browser to look for a new service worker now; answers what became of it: "installed" (it
/// waits for the next start), "redundant" (its install failed) or "unchanged".
function lookForUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    try {
      await registration.update();
    } catch {
      return 'redundant';
    }
    const worker = registration.installing || registration.waiting;
    if (!worker) return 'unchanged';
    if (worker.state === 'installed' || worker.state === 'redundant') return worker.state;
    return new Promise((done) => worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' || worker.state === 'redundant') done(worker.state);
    }));
  });
}

test('an update comes in the background, is used at the next start, never mixes two versions, keeps the saves',
  async () => {
    const folder = await mkdtemp(join(tmpdir(), 'quellmoor-versions-'));
    const served = join(folder, 'served');
    const serve = async (what) => {  // the folder nginx serves, switched at once
      await symlink(what, served + '.next');
      await rename(served + '.next', served);
    };
    const first = workerBuild(await readFile(join(pageFolder, 'sw.js'), 'utf8')).version;
    const second = await nextVersion(pageFolder, join(folder, 'second'));
    // A deployment caught halfway: the new service worker beside the old files.
    await cp(pageFolder, join(folder, 'halfway'), { recursive: true });
    for (const suffix of ['', '.br', '.gz']) await cp(join(folder, 'second', 'sw.js' + suffix), join(folder, 'halfway', 'sw.js' + suffix));
    await serve(pageFolder);
    const versions = await servePage(served);
    const context = await phone(shared.browser, 844, 390);
    try {
      const page = await context.newPage();
      await openGame(page, versions.address + '?scene=Main');
      await newProfile(page, 'Verena');
      await savesKept(page);
      await eventually(() => page.evaluate(async (version) => navigator.serviceWorker.controller !== null &&
                                             (await caches.keys()).includes('quellmoor-' + version), first),
                       'the first version kept');
      const version = () => page.evaluate(() => window.quellmoorShell.build.version);

      await serve(join(folder, 'halfway'));
      assert.equal(await lookForUpdate(page), 'redundant', 'a worker whose files do not match is not kept');
      await page.reload();
      await page.waitForFunction(() => window.quellmoorFirstFrame);
      assert.equal(await version(), first);

      await serve(join(folder, 'second'));
      assert.equal(await lookForUpdate(page), 'installed');
      await page.reload();  // the page still open: the old version plays on, whole
      await page.waitForFunction(() => window.quellmoorFirstFrame);
      assert.equal(await version(), first);
      assert.equal(await page.evaluate(() => fetch('help/en/how-to-play.html').then((r) => r.text())).then((t) => t.includes('id="next"')), false);
      await page.close();

      // The next start: once the browser has let go of the closed page (a moment), the new version.
      const next = await context.newPage();
      await eventually(async () => {
        await openGame(next, versions.address + '?scene=Main');
        return (await next.evaluate(() => window.quellmoorShell.build.version)) === second;
      }, 'the second version at a start with no page of the first open');
      assert.deepEqual(await next.evaluate(() => caches.keys()), ['quellmoor-' + second]);
      assert.equal(await next.evaluate(() => fetch('help/en/how-to-play.html').then((r) => r.text())).then((t) => t.includes('id="next"')), true);
      assert.equal(await askOk(next, 'print text SS_1'), 'Verena', 'the saves are as they were');
    } finally {
      await context.close();
      await versions.close();
      await rm(folder, { recursive: true, force: true });
    }
  });
