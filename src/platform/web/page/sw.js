// The page's service worker: it keeps this build's files, so the game starts and plays offline
// after the first visit. Each build has its own cache (named by the build's fingerprint, stamped in
// by tools/web/stamp_worker.py); a new build's worker fills its cache, then drops the older ones.
'use strict';
var BUILD = '@BUILD@';
var FILES = @FILES@;
var CACHE = 'brivex-' + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('brivex-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The build's files from the cache (the page's address with or without its options); anything
// else (a test run's scripts and saves) from the network as usual.
self.addEventListener('fetch', function (event) {
  var request = event.request, url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var page = request.mode === 'navigate' && /\/(index\.html)?$/.test(url.pathname);
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? 'index.html' : request, { ignoreSearch: page }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
