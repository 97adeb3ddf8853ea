// The window opens no connection of its own: links that would preconnect, prefetch or open a new
// window never reach a listening local port, and nothing but the app's page replaces the app.
import { createServer } from 'node:net';
import { makeProfile } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { databaseOpened, withApp } from './page.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/** A local port that records every connection made to it. */
async function listeningPort() {
  const seen = [];
  const server = createServer((socket) => {
    seen.push(socket.remotePort);
    socket.destroy();
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { port: server.address().port, seen, close: () => new Promise((done) => server.close(done)) };
}

/** Clicks an element as a user does (WebDriver's element click), found by CSS selector. */
async function userClick(app, selector) {
  const element = await app.session.command('POST', '/element', { using: 'css selector', value: selector });
  await app.session.command('POST', `/element/${Object.values(element)[0]}/click`, {});
}

test('preconnect, prefetch and new-window links open no connection, and no other page replaces the app', async (ctx) => {
  const profile = makeProfile('network');
  const local = await listeningPort();
  try {
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      const origin = `http://127.0.0.1:${local.port}`;
      await app.evaluate(`const origin = arguments[0];
        for (const [rel, path] of [['preconnect', ''], ['dns-prefetch', ''], ['prefetch', '/prefetch'], ['preload', '/preload.js']]) {
          const link = document.createElement('link');
          link.rel = rel;
          link.href = origin + path;
          if (rel === 'preload') link.as = 'script';
          document.head.append(link);
        }
        for (const [id, target, top] of [['blank', '_blank', 0], ['same', '', 80]]) {
          const a = document.createElement('a');
          a.id = id;
          a.href = origin + '/' + id;
          if (target) a.target = target;
          a.textContent = id;
          a.style = 'position:fixed;left:0;z-index:9999;padding:20px;background:#fff;top:' + top + 'px';
          document.body.append(a);
        }
        return true;`, origin);
      await userClick(app, '#blank');
      await userClick(app, '#same');
      await sleep(2500);
      checkEqual(local.seen.length, 0, `connections to ${origin}`);
      checkEqual(await app.session.url(), 'tallowmere://app/', 'the page stays after the clicks');

      // Our own scheme serves other files too; shown in place of the page they would replace the app.
      for (const target of ['tallowmere://app/nonexistent', 'tallowmere://app/assets/', '/index.html/x']) {
        await app.evaluate(`location.href = arguments[0]; return true`, target);
        await sleep(800);
        checkEqual(await app.session.url(), 'tallowmere://app/', `address after navigating to ${target}`);
      }
      check(await app.evaluate('return window.__TALLOWMERE_SHELL__ === true'), 'the app is still there');
    });
  } finally {
    await local.close();
    profile.remove();
  }
});
