// Runs in the game's page before the game starts (linked with --pre-js): the game's files, as the packs
// of web/MakePacks.cpp, unpacked into /data where the game reads them. The page (web/shell.html) starts
// fetching the first ones with the WebAssembly, and the game starts once they are unpacked. A scene that
// needs a pack not here yet waits for it (the engine asks sceneFiles through backend/sdl/Browser.cpp),
// the cover showing its progress. Once the game runs, every other pack is fetched in the background, one
// at a time, so that a game rarely waits. What came before the service worker kept the page's fetches
// (the packs of a first visit) is fetched once more when it does, from the browser's cache, for it to keep.
Module.quellmoorPacks = (function () {
  var shell = window.quellmoorShell;
  var packs = shell.build.packs;
  // Pack name -> 'coming', 'here', 'failed', 'told' (the player is told it failed) or 'given up' (the
  // player read it).
  var state = {};
  var fetching = {};  // pack name -> its fetch and unpacking
  var progress = {};  // pack name -> bytes come so far
  var waitingFor = null;  // the pack a scene waits for
  var unkept = {};  // packs fetched before a service worker kept what the page fetches

  /// Writes the files of `bytes` (a pack: a 4-byte length, that much JSON index, the files' bytes).
  function unpack(pack, bytes) {
    var length = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
    var at = 4 + length;
    index.files.forEach(function (entry) {
      var path = '/data/' + entry[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(at, at + entry[1]));
      at += entry[1];
    });
    if (at !== bytes.length) throw new Error(pack.file + ' is not whole');
    state[pack.name] = 'here';
  }

  function arrived(pack) {
    if (waitingFor === pack) {
      waitingFor = null;
      shell.waiting(null);
    }
    Module.ccall('quellmoor_files_arrived', null, [], []);
  }

  function failed(pack, error) {
    console.error('quellmoor: ' + pack.file + ' could not be fetched (' + error + ')');
    delete fetching[pack.name];
    state[pack.name] = 'failed';
    if (waitingFor !== pack) return;
    waitingFor = null;
    state[pack.name] = 'told';  // the scene waits on until the player has read it
    shell.fetchFailed(function () {
      state[pack.name] = 'given up';
      Module.ccall('quellmoor_files_arrived', null, [], []);
    });
  }

  function fetchPack(pack) {
    if (!fetching[pack.name]) {
      if (!navigator.serviceWorker || !navigator.serviceWorker.controller) unkept[pack.name] = true;
      state[pack.name] = 'coming';
      progress[pack.name] = 0;
      fetching[pack.name] = shell.fetchBytes(pack.file, function (bytes) {
        progress[pack.name] += bytes;
        if (waitingFor === pack) shell.waiting(progress[pack.name] / pack.bytes);
      }).then(function (bytes) {
        unpack(pack, bytes);
        arrived(pack);
      }, function (error) { failed(pack, error); });
    }
    return fetching[pack.name];
  }

  function packOf(scene) {
    for (var i = 0; i < packs.length; ++i)
      if (packs[i].scenes.indexOf(scene) >= 0) return packs[i];
    return null;
  }

  /// The next pack nobody fetched yet, one after another; a failed one waits for the connection.
  function fetchInBackground() {
    for (var i = 0; i < packs.length; ++i) {
      if (!state[packs[i].name]) {
        fetchPack(packs[i]).then(fetchInBackground);
        return;
      }
    }
  }
  function keepUnkept() {
    Object.keys(unkept).forEach(function (name) {
      var pack = packs.filter(function (each) { return each.name === name; })[0];
      fetch(pack.file).then(function (response) { return response.arrayBuffer(); }).catch(function () {});
    });
    unkept = {};
  }
  if (navigator.serviceWorker) navigator.serviceWorker.addEventListener('controllerchange', keepUnkept);
  window.addEventListener('online', function () {
    packs.forEach(function (pack) { if (state[pack.name] === 'failed') delete state[pack.name]; });
    fetchInBackground();
  });

  Module.preRun = (Module.preRun || []).concat(function () {
    addRunDependency('packs');
    Promise.all(Module.firstPacks.map(function (first) {
      if (!navigator.serviceWorker || !navigator.serviceWorker.controller) unkept[first.pack.name] = true;
      return first.bytes.then(function (bytes) { unpack(first.pack, bytes); });
    })).then(function () {
      removeRunDependency('packs');
      setTimeout(fetchInBackground, 500);  // after the first frames
    }, function (error) { abort('the game\'s first files could not be fetched (' + error + ')'); });
  });

  return {
    /// Whether the files of `scene` are here (0), coming (1: its pack is fetched, first of all) or
    /// missing (2: it failed and the player was told); a missing one is fetched again when next asked.
    sceneFiles: function (scene) {
      var pack = packOf(scene);
      if (!pack || state[pack.name] === 'here') return 0;
      if (state[pack.name] === 'told') return 1;
      if (state[pack.name] === 'given up') {
        delete state[pack.name];
        return 2;
      }
      waitingFor = pack;
      fetchPack(pack);
      shell.waiting(progress[pack.name] / pack.bytes);
      return 1;
    },
    /// The name of the pack a scene waits for, or null.
    waiting: function () { return waitingFor && waitingFor.name; },
    /// For tests: each pack's state by name ('coming', 'here', 'failed'; none when not asked for yet).
    states: function () { return Object.assign({}, state); },
    allHere: function () { return packs.every(function (pack) { return state[pack.name] === 'here'; }); },
  };
})();
