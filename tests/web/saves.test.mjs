// The browser's saves when the browser dies: a pass that the result screen has shown is kept, whenever
// the browser is killed after it (Chromium started and killed by hand, tests/web/kills.mjs).
//   node --test tests/web/saves.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { passAndKill } from './kills.mjs';
import { servePage } from './page.mjs';

let server;
before(async () => { server = await servePage(); });
after(() => server?.close());

test('a browser killed 0, 3 or 10 ms after the result screen shows a pass loses nothing of it', async () => {
  for (const delay of [0, 3, 10]) {
    for (let attempt = 1; attempt <= 3; ++attempt) {
      const kept = await passAndKill(server.address, delay);
      assert.deepEqual(kept, { best: '10', money: '10' }, `killed ${delay} ms after the result, try ${attempt}`);
    }
  }
});
