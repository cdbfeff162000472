// The page's service worker. It keeps every file of one version of the page in a cache of that version,
// so that a visit after the first starts without a connection; a new version (a new sw.js, which names
// its own files) is fetched whole in the background while the old one plays on, and is used at the next
// start, when no page of the old one is open any more. Each file is kept only when its SHA-256 is the
// one this version names, so files of two versions never meet. Nothing else is touched: the saves are in
// IndexedDB, which this worker never opens.
'use strict';
const build = /*QUELLMOOR_FILES*/null;  // version, files ([path, SHA-256]), later (packs the page fetches)
const prefix = 'quellmoor-';
const cacheName = prefix + build.version;
const scope = new URL('./', self.location).href;
const hashes = new Map(build.files.map(([path, sum]) => [new URL(path, scope).href, sum]));
const entry = new URL('index.html', scope).href;

async function sha256(bytes) {
  const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(sum, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/// `response` as it can be kept (its body read whole, its type kept), or null when its bytes are not the
/// ones this version names.
async function checked(url, response) {
  if (!response.ok) return null;
  const bytes = await response.arrayBuffer();
  if ((await sha256(bytes)) !== hashes.get(url)) return null;
  const type = response.headers.get('Content-Type');
  return new Response(bytes, { headers: type ? { 'Content-Type': type } : {} });
}

/// A name that holds its contents' hash ("index.0123456789abcdef.wasm"): the same name, the same bytes.
const versioned = (url) => /\.[0-9a-f]{16}\.[a-z]+$/.test(new URL(url).pathname);

async function fill() {
  const cache = await caches.open(cacheName);
  const older = (await caches.keys()).filter((name) => name.startsWith(prefix) && name !== cacheName);
  // A first visit leaves the later packs to the page, which fetches them through this worker once it
  // runs: the bytes come once. An update takes everything before it is used.
  const later = older.length === 0 ? new Set(build.later.map((path) => new URL(path, scope).href)) : new Set();
  for (const url of hashes.keys()) {
    if (later.has(url) || (await cache.match(url))) continue;
    let kept = null;
    for (const name of versioned(url) ? older : []) {
      const found = await (await caches.open(name)).match(url);
      if (found) kept = await checked(url, found);
      if (kept) break;
    }
    if (!kept) kept = await checked(url, await fetch(url, { cache: versioned(url) ? 'default' : 'no-cache' }));
    if (!kept) throw new Error(url + ' is not the file of version ' + build.version);
    await cache.put(url, kept);
  }
}

self.addEventListener('install', (event) => event.waitUntil(fill()));

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(prefix) && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

/// What a request is kept under: the entry page for a navigation to the page (whatever its query), else
/// its address without the query.
function keyOf(request) {
  const url = new URL(request.url);
  const address = url.origin + url.pathname;
  return request.mode === 'navigate' && address === scope ? entry : address;
}

async function keep(key, response) {
  const copy = await checked(key, response);
  if (copy) await (await caches.open(cacheName)).put(key, copy);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  event.respondWith((async () => {
    const key = keyOf(request);
    const kept = await (await caches.open(cacheName)).match(key);
    if (kept) return kept;
    const response = await fetch(request);
    // What the page fetches later (the packs, on a first visit) is kept as it comes.
    if (hashes.has(key) && response.ok) event.waitUntil(keep(key, response.clone()));
    return response;
  })());
});
