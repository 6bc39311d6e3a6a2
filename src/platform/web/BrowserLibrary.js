// The browser side of the web backend: the page's canvas (2D), pointers, keys, Web Audio, the
// lasting file storage and links. The C++ side (platform/web) calls these through BrowserCalls.h.
var BrivexBrowserLibrary = {
  $BW: {
    canvas: null,
    ctx: null,
    events: [],
    images: [],
    rasters: null,
    rasterBytes: 0,
    rasterBudget: 160 * 1024 * 1024,
    texts: [null],
    freeTexts: [],
    measure: null,
    clipped: false,
    touchIds: null,
    mouseDown: false,
    audio: null,
    master: null,
    clips: [null],
    voices: null,
    persisting: false,
    persistAgain: false,
    frames: 0,
    stats: { frameStart: 0, work: [], gaps: [], last: 0 },

    fontOf: function (px, style) {
      // 0 regular, 1 bold, 2 italic, 3 bold italic (FontStyle's order)
      var bold = style === 1 || style === 3 ? 'bold ' : '';
      var italic = style === 2 || style === 3 ? 'italic ' : '';
      return italic + bold + px + 'px BrivexSans, DejaVu Sans, sans-serif';
    },
    colour: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    push: function (kind, id, x, y, key) {
      BW.events.push([kind, id, x, y, key || '']);
    },
    pixels: function (e) {
      var rect = BW.canvas.getBoundingClientRect();
      var sx = BW.canvas.width / Math.max(rect.width, 1), sy = BW.canvas.height / Math.max(rect.height, 1);
      return [(e.clientX - rect.left) * sx, (e.clientY - rect.top) * sy];
    },
    fingerId: function (pointerId, release) {
      var id = BW.touchIds.get(pointerId);
      if (id === undefined) {
        // The lowest free id from 1, as the desktop numbers fingers.
        var taken = new Set(BW.touchIds.values());
        for (id = 1; taken.has(id); ++id) {}
        BW.touchIds.set(pointerId, id);
      }
      if (release) BW.touchIds.delete(pointerId);
      return id;
    },
    keyName: function (e) {
      var named = { ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', ' ': 'Space',
                    Spacebar: 'Space', Escape: 'Escape', Esc: 'Escape', Enter: 'Return', Tab: 'Tab',
                    Backspace: 'Backspace', F3: 'F3', F11: 'F11' };
      if (named[e.key]) return named[e.key];
      if (e.key && e.key.length === 1) {
        var c = e.key.toUpperCase();
        if (/^[A-Z0-9]$/.test(c)) return c;
      }
      return null;
    },
    cancelPointers: function () {
      if (BW.mouseDown) BW.push(4, 0, 0, 0);
      BW.mouseDown = false;
      BW.touchIds.forEach(function (id) { BW.push(4, id, 0, 0); });
      BW.touchIds.clear();
    },
    wakeAudio: function () {
      if (BW.audio && BW.audio.state !== 'running' && !document.hidden) BW.audio.resume().catch(function () {});
    },
    // The first tap of a finger asks for the whole screen (a phone's address bar and buttons go)
    // and, once there, for landscape; a browser that refuses keeps the page as it is.
    askedFullscreen: false,
    fillScreen: function () {
      var page = document.documentElement;
      if (BW.askedFullscreen || document.fullscreenElement || !page.requestFullscreen) return;
      if (window.matchMedia && window.matchMedia('(display-mode: fullscreen)').matches) return;
      BW.askedFullscreen = true;
      page.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    },
    // The screen stays on while a race runs (a wake lock); the browser lets it go when the page is
    // hidden, so it is asked for again on the way back.
    wakeWanted: false,
    wakeLock: null,
    holdScreen: function () {
      if (!BW.wakeWanted || BW.wakeLock || document.hidden || !navigator.wakeLock) return;
      BW.wakeLock = 'asking';
      navigator.wakeLock.request('screen').then(function (lock) {
        BW.wakeLock = lock;
        lock.addEventListener('release', function () { if (BW.wakeLock === lock) BW.wakeLock = null; });
        if (!BW.wakeWanted) BW.releaseScreen();
      }).catch(function () { BW.wakeLock = null; });
    },
    releaseScreen: function () {
      var lock = BW.wakeLock;
      if (lock && lock !== 'asking') { BW.wakeLock = null; lock.release().catch(function () {}); }
    },
    listen: function () {
      var canvas = BW.canvas;
      // A phone's browser counts a tap as the player's gesture only when the finger is lifted (a
      // press may still become a scroll), a desktop's already at the press: sound is woken on both.
      ['pointerup', 'touchend', 'click', 'keyup'].forEach(function (type) {
        window.addEventListener(type, function (e) {
          BW.wakeAudio();
          if (type === 'pointerup' && e.pointerType !== 'mouse') BW.fillScreen();
        }, true);
      });
      canvas.addEventListener('pointerdown', function (e) {
        BW.wakeAudio();
        var p = BW.pixels(e);
        if (e.pointerType === 'mouse') {
          if (e.button !== 0) return;
          BW.mouseDown = true;
          BW.push(1, 0, p[0], p[1]);
        } else {
          BW.push(1, BW.fingerId(e.pointerId, false), p[0], p[1]);
        }
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        e.preventDefault();
      });
      canvas.addEventListener('pointermove', function (e) {
        var p = BW.pixels(e);
        if (e.pointerType === 'mouse') {
          if (BW.mouseDown) BW.push(2, 0, p[0], p[1]);
        } else if (BW.touchIds.has(e.pointerId)) {
          BW.push(2, BW.fingerId(e.pointerId, false), p[0], p[1]);
        }
      });
      var up = function (kind) {
        return function (e) {
          var p = BW.pixels(e);
          if (e.pointerType === 'mouse') {
            if (!BW.mouseDown || e.button !== 0) return;
            BW.mouseDown = false;
            BW.push(kind, 0, p[0], p[1]);
          } else if (BW.touchIds.has(e.pointerId)) {
            BW.push(kind, BW.fingerId(e.pointerId, true), p[0], p[1]);
          }
        };
      };
      canvas.addEventListener('pointerup', up(3));
      canvas.addEventListener('pointercancel', up(4));
      canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      canvas.addEventListener('wheel', function (e) {
        var p = BW.pixels(e);
        // One notch is about 100 pixels of scrolling; up and right are positive, as the desktop's.
        var unit = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 0.1 : 100;
        BW.push(7, 0, p[0], p[1], [-e.deltaX / unit, -e.deltaY / unit]);
        e.preventDefault();
      }, { passive: false });
      window.addEventListener('keydown', function (e) {
        BW.wakeAudio();
        var name = BW.keyName(e);
        if (!name) return;
        e.preventDefault();
        if (e.repeat) return;
        if (name === 'F11') {
          if (document.fullscreenElement) document.exitFullscreen();
          else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
        }
        BW.push(5, 0, 0, 0, name);
      });
      window.addEventListener('keyup', function (e) {
        var name = BW.keyName(e);
        if (name) BW.push(6, 0, 0, 0, name);
      });
      window.addEventListener('resize', function () { BW.resize(); });
      window.addEventListener('blur', function () { BW.push(8, 0, 0, 0); BW.cancelPointers(); });
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) {
          BW.push(8, 0, 0, 0);
          BW.cancelPointers();
          if (BW.audio) BW.audio.suspend();
          BW.persist();
        } else {
          BW.wakeAudio();
          BW.holdScreen();
        }
      });
      window.addEventListener('pagehide', function () { BW.persist(); });
      // The phone's back key walks the page's history: it is the game's Escape instead.
      if (window.history && history.pushState) {
        history.pushState({ brivex: 1 }, '');
        window.addEventListener('popstate', function () {
          BW.push(5, 0, 0, 0, 'Escape');
          BW.push(6, 0, 0, 0, 'Escape');
          history.pushState({ brivex: 1 }, '');
        });
      }
      var portrait = window.matchMedia ? window.matchMedia('(orientation: portrait)') : null;
      if (portrait && portrait.addEventListener) {
        portrait.addEventListener('change', function (m) { if (m.matches) { BW.push(8, 0, 0, 0); BW.cancelPointers(); } });
      }
    },
    // Canvas pixels for each CSS pixel: the device's ratio up to 2 (a phone's 3 costs more than twice
    // the drawing of 2 for a picture a player cannot tell apart), lowered further while frames run
    // late, never below 1. Fixed-frame runs (tests) keep theirs.
    ratioCap: 2,
    adaptive: false,
    paced: { last: 0, late: 0, counted: 0, settle: 0 },
    resize: function () {
      // The long side at most 2560 device pixels so a dense screen does not cost a 4K frame.
      var cssW = Math.max(window.innerWidth, 1), cssH = Math.max(window.innerHeight, 1);
      var scale = Math.min(window.devicePixelRatio || 1, BW.ratioCap, 2560 / Math.max(cssW, cssH));
      var w = Math.max(Math.round(cssW * scale), 1), h = Math.max(Math.round(cssH * scale), 1);
      if (BW.canvas.width !== w || BW.canvas.height !== h) {
        BW.canvas.width = w;
        BW.canvas.height = h;
        BW.clipped = false;
        BW.paced.settle = 30; // the first frames at a new size rasterise every picture again
        BW.push(9, 0, 0, 0);
      }
    },
    // A ratio change with no change of size (the page moved to another screen, a zoom) fires no
    // resize: the ratio is looked at each frame.
    seenRatio: 0,
    followRatio: function () {
      var ratio = window.devicePixelRatio || 1;
      if (ratio === BW.seenRatio) return;
      BW.seenRatio = ratio;
      BW.resize();
    },
    // Called at each frame shown: over 90 frames of motion, more than one in eight of them late
    // (over 20 ms apart, under 50 a second) lowers the ratio by a fifth.
    pace: function (now) {
      var p = BW.paced, gap = now - p.last;
      p.last = now;
      if (!BW.adaptive || gap > 100) return; // after a rest or a hidden page: not a late frame
      if (p.settle > 0) { p.settle--; return; }
      p.counted++;
      if (gap > 20) p.late++;
      if (p.counted < 90) return;
      var late = p.late * 8 > p.counted;
      p.counted = p.late = 0;
      var ratio = BW.canvas.width / Math.max(window.innerWidth, 1);
      if (!late || ratio <= 1.01) return;
      BW.ratioCap = Math.max(1, ratio * 0.8);
      BW.resize();
    },
    raster: function (id, w, h, r, g, b) {
      var image = BW.images[id];
      if (!image || !image.ready) return null;
      var tinted = r < 1 || g < 1 || b < 1;
      var key = id + ':' + w + 'x' + h + (tinted ? ':' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) : '');
      var found = BW.rasters.get(key);
      if (found) {
        BW.rasters.delete(key);
        BW.rasters.set(key, found); // the most recent last: the oldest go first
        return found;
      }
      var picture = document.createElement('canvas');
      picture.width = w;
      picture.height = h;
      var c = picture.getContext('2d');
      if (tinted) {
        var plain = BW.raster(id, w, h, 1, 1, 1);
        c.drawImage(plain, 0, 0);
        c.globalCompositeOperation = 'multiply';
        c.fillStyle = BW.colour(r, g, b, 1);
        c.fillRect(0, 0, w, h);
        c.globalCompositeOperation = 'destination-in';
        c.drawImage(plain, 0, 0);
      } else {
        c.drawImage(image.img, 0, 0, w, h);
      }
      BW.rasters.set(key, picture);
      BW.rasterBytes += w * h * 4;
      var it = BW.rasters.keys();
      while (BW.rasterBytes > BW.rasterBudget && BW.rasters.size > 1) {
        var oldest = it.next().value;
        var old = BW.rasters.get(oldest);
        BW.rasterBytes -= old.width * old.height * 4;
        BW.rasters.delete(oldest);
      }
      return picture;
    },
    persist: function () {
      // One copy to IndexedDB at a time; a sync asked for meanwhile runs once it is done.
      if (typeof IDBFS === 'undefined' || !Module.brivexStorage) return;
      BW.journalSaves();
      if (BW.persisting) { BW.persistAgain = true; return; }
      BW.persisting = true;
      var covered = BW.journalNext - 1, started = Date.now();
      FS.syncfs(false, function (err) {
        BW.persisting = false;
        if (err) {
          console.error('brivex: the saved files could not be copied to the browser storage: ' + err);
        } else {
          BW.copiedSince = started;
          BW.dropJournal(covered);
        }
        Module.brivexPersisted = (Module.brivexPersisted || 0) + 1;
        if (BW.persistAgain) { BW.persistAgain = false; BW.persist(); }
      });
    },

    // The copy to IndexedDB takes a while and dies with a closed tab, so every finished save is
    // also written at once to localStorage, the one storage a page writes synchronously: the files
    // changed since the last finished copy began, each with a number. A finished copy drops what it
    // covered; the next start puts back what is left (page.js, before the game reads anything).
    journalKey: 'brivex-journal',
    journalNext: 1,
    copiedSince: 0,
    journalWarned: false,
    readJournal: function () {
      try {
        var journal = JSON.parse(localStorage.getItem(BW.journalKey));
        if (journal && typeof journal.files === 'object' && journal.files) return journal;
      } catch (err) {}
      return { next: 1, files: {} };
    },
    writeJournal: function (journal) {
      try {
        if (Object.keys(journal.files).length) localStorage.setItem(BW.journalKey, JSON.stringify(journal));
        else localStorage.removeItem(BW.journalKey);
      } catch (err) {
        if (!BW.journalWarned) console.error('brivex: the quick copy of the saves could not be kept: ' + err);
        BW.journalWarned = true;
      }
    },
    // The player's files under `folder`: every file but a half-written one and the pictures.
    eachSavedFile: function (folder, visit) {
      var names;
      try { names = FS.readdir(folder); } catch (err) { return; }
      names.forEach(function (name) {
        if (name === '.' || name === '..' || name === 'Screenshots' || /\.tmp$/.test(name)) return;
        var path = folder + '/' + name, stat = FS.stat(path);
        if (FS.isDir(stat.mode)) BW.eachSavedFile(path, visit);
        else if (FS.isFile(stat.mode)) visit(path, stat);
      });
    },
    journalSaves: function () {
      var journal = BW.readJournal();
      journal.next = Math.max(journal.next || 1, BW.journalNext);
      BW.eachSavedFile('/data', function (path, stat) {
        if (stat.mtime.getTime() < BW.copiedSince || stat.size > 1048576) return;
        var bytes = FS.readFile(path), text = '';
        for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        journal.files[path] = { n: journal.next, tab: BW.tabName(), bytes: text };
      });
      BW.journalNext = ++journal.next;
      BW.writeJournal(journal);
    },
    dropJournal: function (covered) {
      var journal = BW.readJournal();
      Object.keys(journal.files).forEach(function (path) {
        var kept = journal.files[path];
        if (kept.tab === BW.tabName() && kept.n <= covered) delete journal.files[path];
      });
      BW.writeJournal(journal);
    },
    // Which page wrote a kept file: a page drops only what its own copies covered.
    tabName: function () {
      if (!BW.tab) BW.tab = Date.now().toString(36) + Math.random().toString(36).slice(2);
      return BW.tab;
    },
    // At the start, on the files read back from IndexedDB: the saves that had not reached it yet,
    // oldest first. This page's next copy takes them there, so they become this page's to drop.
    replayJournal: function () {
      var journal = BW.readJournal();
      BW.journalNext = journal.next || 1;
      var paths = Object.keys(journal.files).sort(function (a, b) { return journal.files[a].n - journal.files[b].n; });
      paths.forEach(function (path) { journal.files[path].tab = BW.tabName(); });
      BW.writeJournal(journal);
      paths.forEach(function (path) {
        if (path.indexOf('/data/') !== 0 || path.indexOf('/../') >= 0) return;
        var text = journal.files[path].bytes, bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        var at = '';
        path.split('/').slice(1, -1).forEach(function (part) {
          at += '/' + part;
          try { FS.mkdir(at); } catch (err) {}
        });
        FS.writeFile(path, bytes);
      });
    }
  },

  brivex_web_init: function (adaptive) {
    BW.adaptive = !!adaptive;
    BW.rasters = new Map();
    BW.touchIds = new Map();
    BW.voices = new Map();
    BW.texts = [null];
    BW.clips = [null];
    BW.images = [];
    BW.events = [];
    BW.freeTexts = [];
    BW.stats = { frameStart: 0, work: [], gaps: [], last: 0 };
    BW.copiedSince = Date.now(); // the files read back from IndexedDB (and the journal) are there
    BW.canvas = document.getElementById('canvas');
    BW.ctx = BW.canvas.getContext('2d', { alpha: false });
    BW.measure = document.createElement('canvas').getContext('2d');
    // The page made it while the program was still downloading (opening the sound device takes a
    // tenth of a second or more); made here otherwise.
    BW.audio = Module.brivexAudio || null;
    if (!BW.audio) {
      try { BW.audio = new (window.AudioContext || window.webkitAudioContext)(); } catch (err) { BW.audio = null; }
    }
    if (BW.audio) BW.master = BW.masterBus(BW.audio);
    BW.resize();
    BW.listen();
    BW.seenRatio = window.devicePixelRatio || 1;
  },
  brivex_web_canvas_size: function (out) {
    HEAP32[out >> 2] = BW.canvas.width;
    HEAP32[(out >> 2) + 1] = BW.canvas.height;
  },
  brivex_web_pixels_per_point: function () { return BW.canvas.width / Math.max(window.innerWidth, 1); },
  brivex_web_safe_area: function (out) {
    // Insets the browser reports (notches, rounded corners), in canvas pixels: left, top, right, bottom.
    var probe = document.getElementById('safe-area-probe');
    var k = BW.canvas.width / Math.max(window.innerWidth, 1);
    var sides = ['paddingLeft', 'paddingTop', 'paddingRight', 'paddingBottom'];
    var style = probe ? getComputedStyle(probe) : null;
    for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = style ? Math.round((parseFloat(style[sides[i]]) || 0) * k) : 0;
  },
  brivex_web_next_event: function (out, key, keyLength) {
    var e = BW.events.shift();
    if (!e) return 0;
    HEAP32[out >> 2] = e[1];
    HEAPF32[(out >> 2) + 1] = e[2];
    HEAPF32[(out >> 2) + 2] = e[3];
    var extra = e[4];
    if (Array.isArray(extra)) {
      HEAPF32[(out >> 2) + 3] = extra[0];
      HEAPF32[(out >> 2) + 4] = extra[1];
      stringToUTF8('', key, keyLength);
    } else {
      stringToUTF8(extra, key, keyLength);
    }
    return e[0];
  },
  brivex_web_now_ms: function () { return performance.now(); },
  brivex_web_frame_begin: function () {
    BW.followRatio();
    var now = performance.now();
    if (BW.stats.last) BW.stats.gaps.push(now - BW.stats.last);
    BW.stats.last = now;
    BW.stats.frameStart = now;
    if (BW.stats.gaps.length > 600) BW.stats.gaps.shift();
  },

  brivex_web_clear: function (r, g, b) {
    var c = BW.ctx;
    if (BW.clipped) { c.restore(); BW.clipped = false; }
    c.globalAlpha = 1;
    c.fillStyle = BW.colour(r, g, b, 1);
    c.fillRect(0, 0, BW.canvas.width, BW.canvas.height);
  },
  brivex_web_fill_rect: function (x, y, w, h, r, g, b, a) {
    var c = BW.ctx;
    c.globalAlpha = 1;
    c.fillStyle = BW.colour(r, g, b, a);
    c.fillRect(x, y, w, h);
  },
  brivex_web_clip: function (x, y, w, h) {
    var c = BW.ctx;
    if (BW.clipped) { c.restore(); BW.clipped = false; }
    if (w < 0) return;
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
    BW.clipped = true;
  },
  brivex_web_svg: function (path) {
    var file = UTF8ToString(path);
    var image = { img: new Image(), ready: false, failed: false };
    var id = BW.images.length;
    BW.images.push(image);
    try {
      var bytes = FS.readFile(file);
      var url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
      image.img.onload = function () { image.ready = true; };
      image.img.onerror = function () { image.failed = true; console.error('brivex: cannot draw ' + file); };
      image.img.src = url;
    } catch (err) {
      image.failed = true;
      console.error('brivex: cannot read ' + file + ': ' + err);
    }
    return id;
  },
  brivex_web_svg_state: function (id) {
    var image = BW.images[id];
    return !image || image.failed ? -1 : image.ready ? 1 : 0;
  },
  brivex_web_draw_sprite: function (id, rw, rh, sx, sy, sw, sh, dx, dy, dw, dh, rot, px, py, flip, r, g, b, a) {
    var picture = BW.raster(id, rw, rh, r, g, b);
    if (!picture) return 0;
    var c = BW.ctx;
    c.globalAlpha = a;
    if (rot === 0 && !flip) {
      c.drawImage(picture, sx, sy, sw, sh, dx, dy, dw, dh);
      return 1;
    }
    c.save();
    c.translate(dx + px, dy + py);
    c.rotate(rot * Math.PI / 180);
    c.translate(-px, -py);
    if (flip) { c.translate(dw, 0); c.scale(-1, 1); }
    c.drawImage(picture, sx, sy, sw, sh, 0, 0, dw, dh);
    c.restore();
    return 1;
  },
  brivex_web_measure_text: function (text, px, style, out) {
    var m = BW.measure;
    m.font = BW.fontOf(px, style);
    var metrics = m.measureText(UTF8ToString(text));
    var ascent = metrics.fontBoundingBoxAscent !== undefined ? metrics.fontBoundingBoxAscent : px * 0.93;
    var descent = metrics.fontBoundingBoxDescent !== undefined ? metrics.fontBoundingBoxDescent : px * 0.24;
    HEAP32[out >> 2] = Math.ceil(metrics.width);
    HEAP32[(out >> 2) + 1] = Math.ceil(ascent + descent);
    return ascent;
  },
  brivex_web_make_text__deps: ['brivex_web_measure_text'],
  brivex_web_make_text: function (text, px, style, r, g, b, out) {
    var ascent = _brivex_web_measure_text(text, px, style, out);
    var w = HEAP32[out >> 2], h = HEAP32[(out >> 2) + 1];
    if (w <= 0 || h <= 0) return 0;
    var picture = document.createElement('canvas');
    picture.width = w;
    picture.height = h;
    var c = picture.getContext('2d');
    c.font = BW.fontOf(px, style);
    c.fillStyle = BW.colour(r, g, b, 1);
    c.textBaseline = 'alphabetic';
    c.fillText(UTF8ToString(text), 0, ascent);
    var id = BW.freeTexts.length ? BW.freeTexts.pop() : BW.texts.length;
    BW.texts[id] = picture;
    return id;
  },
  brivex_web_draw_text: function (id, x, y, alpha) {
    var picture = BW.texts[id];
    if (!picture) return;
    BW.ctx.globalAlpha = alpha;
    BW.ctx.drawImage(picture, x, y);
  },
  brivex_web_free_text: function (id) {
    if (!BW.texts[id]) return;
    BW.texts[id] = null;
    BW.freeTexts.push(id);
  },
  brivex_web_present: function () {
    BW.frames++;
    Module.brivexFrames = BW.frames;
    var now = performance.now();
    if (BW.stats.frameStart) BW.stats.work.push(now - BW.stats.frameStart);
    if (BW.stats.work.length > 600) BW.stats.work.shift();
    BW.pace(now);
    if (!Module.brivexFirstFrameMs) {
      Module.brivexFirstFrameMs = now;
      if (Module.onFirstFrame) Module.onFirstFrame();
    }
  },
  brivex_web_png: function (lengthOut) {
    var data = BW.canvas.toDataURL('image/png');
    var text = atob(data.substring(data.indexOf(',') + 1));
    var bytes = _malloc(text.length);
    for (var i = 0; i < text.length; ++i) HEAPU8[bytes + i] = text.charCodeAt(i);
    HEAP32[lengthOut >> 2] = text.length;
    return bytes;
  },

  brivex_web_audio_clip: function (samples, frames, channels, rate) {
    if (!BW.audio || frames <= 0 || channels <= 0) return 0;
    var buffer = BW.audio.createBuffer(channels, frames, rate);
    for (var ch = 0; ch < channels; ++ch) {
      var data = buffer.getChannelData(ch);
      for (var i = 0; i < frames; ++i) data[i] = HEAP16[(samples >> 1) + i * channels + ch] / 32768;
    }
    BW.clips.push(buffer);
    return BW.clips.length - 1;
  },
  brivex_web_audio_play: function (voice, clip, volume, loop) {
    var buffer = BW.clips[clip];
    if (!buffer || !BW.audio) return 0;
    // Before the first tap the page may not make a sound: a one-shot then is simply not heard
    // (rather than all of them at once on the tap); loops start as soon as sound is allowed.
    if (BW.audio.state !== 'running' && !loop) return 0;
    var gain = BW.audio.createGain();
    var now = BW.audio.currentTime;
    // A loop may begin anywhere in its waveform: it fades in rather than starting with a step.
    gain.gain.setValueAtTime(loop ? 0 : volume, now);
    if (loop) gain.gain.linearRampToValueAtTime(volume, now + BW.voiceFade);
    gain.connect(BW.master);
    var v = { buffer: buffer, gain: gain, source: null, loop: !!loop, offset: 0, startedAt: 0, paused: false, byAll: false };
    BW.voices.set(voice, v);
    BW.startVoice(voice, v);
    return 1;
  },
  brivex_web_audio_set_volume: function (voice, volume) {
    var v = BW.voices.get(voice);
    // a glide of a few milliseconds instead of a step
    if (v) v.gain.gain.setTargetAtTime(volume, BW.audio.currentTime, 0.005);
  },
  brivex_web_audio_stop: function (voice, fadeSeconds) {
    var v = BW.voices.get(voice);
    if (!v) return;
    BW.voices.delete(voice);
    // It fades to silence and then stops: a loop is never cut dead.
    var gain = v.gain, end = BW.audio.currentTime + Math.max(0.005, fadeSeconds);
    gain.gain.cancelScheduledValues(BW.audio.currentTime);
    gain.gain.setValueAtTime(gain.gain.value, BW.audio.currentTime);
    gain.gain.linearRampToValueAtTime(0, end);
    if (!v.source) { gain.disconnect(); return; }
    v.source.onended = function () { gain.disconnect(); };
    try { v.source.stop(end); } catch (err) { gain.disconnect(); }
  },
  brivex_web_audio_pause: function (voice, byAll) {
    var v = BW.voices.get(voice);
    if (!v || v.paused) return;
    var played = BW.audio.currentTime - v.startedAt + v.offset;
    v.offset = v.loop ? played % v.buffer.duration : Math.min(played, v.buffer.duration);
    if (v.source) { v.source.onended = null; try { v.source.stop(); } catch (err) {} }
    v.source = null;
    v.paused = true;
    v.byAll = !!byAll;
  },
  brivex_web_audio_resume: function (voice, onlyByAll) {
    var v = BW.voices.get(voice);
    if (!v || !v.paused || (onlyByAll && !v.byAll)) return;
    v.paused = false;
    v.byAll = false;
    BW.startVoice(voice, v);
  },
  brivex_web_audio_playing: function (voice) { return BW.voices.has(voice) ? 1 : 0; },
  brivex_web_audio_voices: function () { return BW.voices.size; },

  brivex_web_persist: function () { BW.persist(); },
  brivex_web_open: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },
  brivex_web_share: function (png, length, name, text) {
    var file = new File([HEAPU8.slice(png, png + length)], UTF8ToString(name), { type: 'image/png' });
    var words = UTF8ToString(text);
    var offerDownload = function () {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = file.name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    };
    var shared = { files: [file] };
    if (words) shared.text = words;
    if (navigator.canShare && navigator.share && navigator.canShare(shared)) {
      // A player who closes the sheet chose not to share; a sheet that cannot open offers the file.
      navigator.share(shared).catch(function (err) { if (!err || err.name !== 'AbortError') offerDownload(); });
    } else {
      offerDownload();
    }
  },
  brivex_web_keep_screen_on: function (on) {
    BW.wakeWanted = !!on;
    if (on) BW.holdScreen();
    else BW.releaseScreen();
  },
  brivex_web_vibrate: function (ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },
  brivex_web_finished: function (status) {
    BW.persist();
    Module.brivexExitStatus = status;
    if (Module.onBrivexExit) Module.onBrivexExit(status);
  }
};

BrivexBrowserLibrary.$BW.voiceFade = 0.05;  // seconds, AudioDevice's kVoiceFadeSeconds

// Every voice goes through one compressor that holds the sum under full scale (a road block on a
// loud bar is turned down, never clipped). The compressor raises what it does not compress by
// its own make-up gain; the gain after it takes that back, so quiet moments stay as they were.
BrivexBrowserLibrary.$BW.masterBus = function (audio) {
  var limiter = audio.createDynamicsCompressor();
  var threshold = -3, ratio = 20;
  limiter.threshold.value = threshold;
  limiter.knee.value = 0;
  limiter.ratio.value = ratio;
  limiter.attack.value = 0.002;
  limiter.release.value = 0.15;
  var fullRange = threshold - threshold / ratio;  // what a full-scale input comes out at, dB
  var trim = audio.createGain();
  trim.gain.value = Math.pow(10, 0.6 * fullRange / 20);
  limiter.connect(trim);
  trim.connect(audio.destination);
  return limiter;
};

BrivexBrowserLibrary.$BW.startVoice = function (voice, v) {
  var source = BW.audio.createBufferSource();
  source.buffer = v.buffer;
  source.loop = v.loop;
  source.connect(v.gain);
  source.onended = function () {
    if (BW.voices.get(voice) === v && !v.paused) { v.gain.disconnect(); BW.voices.delete(voice); }
  };
  v.startedAt = BW.audio.currentTime;
  source.start(0, v.offset);
  v.source = source;
};

autoAddDeps(BrivexBrowserLibrary, '$BW');
mergeInto(LibraryManager.library, BrivexBrowserLibrary);
