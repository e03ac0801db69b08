// The page's offline copy: the page, its code, the asset pack's core and every part, kept in
// one cache per build. web/offline.py fills in the build's version and files; a new build is a
// new sw.js, which the browser installs beside the old one: it caches the new files, takes over
// and drops the old cache. Other requests (the promotion board) go to the network as they are.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `seaside-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('seaside-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
