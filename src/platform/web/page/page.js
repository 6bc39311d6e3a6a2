// The page around the game: reads the address's options into the game's command line, keeps the
// player's files in the browser's lasting storage (IndexedDB, under /data), loads the faces, shows
// how far the download is, and has the service worker keep the game for offline play.
//
//   index.html                       the game, the player's own files
//   index.html?stats                 with the frame panel (F3 turns it on and off)
//   index.html?lang-notice=it        (the "turn your phone" notice follows the browser's language)
//   index.html?headless&seed=7&now=2026-12-23T12:00:00Z&scene=Menu&data=run1&save=fixtures/x.json
//                                    &script=scripts/y.txt
//       a test run: fixed 1/60 s frames and a clock from --now, its own data folder (/data/runs/run1,
//       never the player's), an optional starting save written only into that fresh folder, and an
//       automation script fetched from this site.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var args = [];
  var valued = ['seed', 'scene', 'mode', 'ads', 'now', 'safe-area', 'frames'];
  valued.forEach(function (name) {
    if (params.has(name)) args.push('--' + name, params.get(name));
  });
  if (params.has('headless')) args.push('--headless');
  if (params.has('stats')) args.push('--stats');

  // A test run's own folder: a plain name, so it cannot point anywhere else.
  var run = params.get('data');
  var runOk = run !== null && /^[A-Za-z0-9_-]{1,40}$/.test(run);
  if (run !== null && !runOk) console.error('brivex: ignoring data=' + run + ' (letters, digits, - and _ only)');
  var dataDir = runOk ? '/data/runs/' + run : '/data';
  args.push('--data-dir', dataDir);

  // Fetches only from this site, so an address cannot make the game read someone else's file.
  function sameSite(address) {
    try {
      return new URL(address, window.location.href).origin === window.location.origin;
    } catch (err) {
      return false;
    }
  }
  function fetchText(address) {
    if (!sameSite(address)) return Promise.reject(new Error(address + ' is not on this site'));
    return fetch(address, { cache: 'no-cache' }).then(function (r) {
      if (!r.ok) throw new Error(address + ': ' + r.status);
      return r.text();
    });
  }

  var lang = (navigator.language || 'en').toLowerCase();
  if (lang.indexOf('it') === 0) document.getElementById('turn-text').textContent = 'Ruota il telefono';

  // The faces (cut down to the game's characters, WOFF2). The first frame waits only for those it
  // draws; the slanted ones come after it (until then the browser slants the upright face, which
  // has the same widths, so no text is laid out twice).
  var faces = [['DejaVuSans', 'normal', 'normal', true], ['DejaVuSans-Bold', 'bold', 'normal', true],
               ['DejaVuSans-Oblique', 'normal', 'italic', false], ['DejaVuSans-BoldOblique', 'bold', 'italic', false]];
  function loadFaces(forFirstFrame) {
    if (!window.FontFace || !document.fonts) return Promise.resolve();
    return Promise.all(faces.filter(function (f) { return f[3] === forFirstFrame; }).map(function (f) {
      var face = new FontFace('BrivexSans', 'url(fonts/' + f[0] + '.woff2)', { weight: f[1], style: f[2] });
      return face.load().then(function (loaded) { document.fonts.add(loaded); });
    })).catch(function (err) { console.error('brivex: a face did not load: ' + err); });
  }
  var facesLoading = loadFaces(true);
  var slantedFaces = function () { loadFaces(false); };

  function exists(path) {
    try { FS.stat(path); return true; } catch (err) { return false; }
  }
  function makeFolders(path) {
    var at = '';
    path.split('/').filter(Boolean).forEach(function (part) {
      at += '/' + part;
      if (!exists(at)) FS.mkdir(at);
    });
  }

  // Shared race pictures are handed to the player, never kept: ones an older page left go.
  function forgetPictures(folder) {
    var names = [];
    try { names = FS.readdir(folder); } catch (err) { return; }
    names.forEach(function (name) {
      if (/\.png$/i.test(name)) { try { FS.unlink(folder + '/' + name); } catch (err) {} }
    });
  }

  var bar = document.querySelector('#loading .fill');
  function fill(share) { if (bar) bar.style.width = Math.round(4 + 92 * Math.min(Math.max(share, 0), 1)) + '%'; }
  // When each step of the start happened (ms after navigation), for tools/web/measure.py.
  var marks = {};
  function mark(name) { marks[name] = performance.now(); }
  // The sound device opens while the program downloads, off the way to the first frame.
  var audio = null;
  try { audio = new (window.AudioContext || window.webkitAudioContext)(); } catch (err) { audio = null; }

  window.Module = {
    arguments: args,
    brivexAudio: audio,
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      var m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m) fill(0.9 * m[1] / Math.max(m[2], 1));
    },
    brivexMarks: marks,
    onRuntimeInitialized: function () {
      mark('runtime');
      fill(1);
    },
    // The game is on screen: the loading screen goes, and the files are kept for offline play
    // (the service worker fetches them after the start, not in its way).
    onFirstFrame: function () {
      var loading = document.getElementById('loading');
      if (loading) loading.remove();
      slantedFaces();
      if ('serviceWorker' in navigator && window.isSecureContext) {
        navigator.serviceWorker.register('sw.js').catch(function (err) {
          console.warn('brivex: the game cannot be kept for offline play: ' + err);
        });
      }
    },
    preRun: [function () {
      mark('preRun');
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.brivexStorage = true;
      // Asked once: a browser short of space then keeps the player's files rather than evicting them.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
      addRunDependency('brivex-storage');
      FS.syncfs(true, function (err) {
        mark('storage');
        if (err) console.error('brivex: the saved files could not be read from the browser storage: ' + err);
        BW.replayJournal();
        forgetPictures(dataDir + '/Screenshots');
        var waits = [facesLoading];
        if (runOk) {
          makeFolders(dataDir);
          var save = params.get('save');
          if (save && !exists(dataDir + '/savedata.json')) {
            waits.push(fetchText(save).then(function (text) { FS.writeFile(dataDir + '/savedata.json', text); }));
          }
        }
        var script = params.get('script');
        if (script) {
          waits.push(fetchText(script).then(function (text) {
            FS.writeFile('/run-script.txt', text);
            args.push('--script', '/run-script.txt');
          }));
        }
        Promise.all(waits).catch(function (e) {
          console.error('brivex: ' + e.message);
        }).then(function () {
          mark('ready');
          removeRunDependency('brivex-storage');
        });
      });
    }]
  };
})();
