// Runs in the game's page before the game starts (linked with --pre-js): the save folder in the
// browser's lasting storage, and what the game asks of the page (backend/sdl/Browser.cpp).
Module.arguments = ['--data', '/save'].concat(Module.arguments || []);
Module.preRun = (Module.preRun || []).concat(function () {
  // The graphics card draws in the page (WebGL): SDL's own drawing into a canvas cannot fill a screen of
  // more pixels than CSS pixels, as a phone's is. Without WebGL the game draws in software instead.
  ENV.SDL_RENDER_DRIVER = 'opengles2';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  // One tab at a time plays on the browser's saves: two would each write over what the other kept.
  // The lock is held for as long as the page lives; a second tab says so and does not start.
  function play(lock) {
    if (!lock) {
      if (window.quellmoorShell) window.quellmoorShell.alreadyOpen();
      return;
    }
    FS.syncfs(true, function (error) {
      if (error) console.error('quellmoor: the saved games could not be read from the browser (' + error + ')');
      removeRunDependency('saves');
    });
    return new Promise(function () {});
  }
  if (navigator.locks) navigator.locks.request('quellmoor-saves', { ifAvailable: true }, play);
  else play(true);
});

Module.quellmoorPage = (function () {
  var syncing = false;
  var again = false;
  var written = 0;  // writes of the store the game told of
  var carried = 0;  // those the copy under way carries
  var settled = 0;  // those carried by copies that have ended
  var lost = 0;     // those carried by copies that failed
  // Copies /save to IndexedDB; a write during a copy starts one more copy when it ends. `wrote`: the
  // game has just written its store, and the copy carries that write.
  function keepSaves(wrote) {
    if (wrote) ++written;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    carried = written;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        lost += carried - settled;
        console.error('quellmoor: the save could not be kept in the browser (' + error + ')');
      }
      settled = carried;
      if (again) {
        again = false;
        keepSaves(false);
      }
    });
  }
  // A phone may close a tab it has put away without a word: what is not yet kept goes now.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) keepSaves(false);
  });
  function page() { return window.quellmoorShell || {}; }
  return {
    keepSaves: keepSaves,
    busySaving: function () { return syncing || again; },
    savesLost: function () { return lost; },
    started: function () { if (page().started) page().started(); },
    ended: function () { if (page().ended) page().ended(); },
    showKeyboard: function (shown) { if (page().showKeyboard) page().showKeyboard(shown); },
    offerDownload: function (file, text) {
      var bytes = FS.readFile(file);
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
      link.download = file.split('/').pop();
      link.click();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      if (text && navigator.clipboard) navigator.clipboard.writeText(text).catch(function () {});
    },
  };
})();
