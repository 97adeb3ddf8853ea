// A static copy of the Overview as the real shell draws it on the sample household: its markup
// at that moment with the built style sheet (and whatever the sheet loads, fonts included) beside
// it, no script but one that posts to the bare web view once the page has been painted. Loaded by
// build/bare_web_view, it is the floor of the pixels themselves: a web view starting and drawing
// exactly this page, with none of the app's own work.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { App, makeProfile, repoRoot, waitFor } from './app.mjs';

// The same moment the app's start-up line marks: the next frame's callback runs before that
// frame is painted, and a task it queues runs once it has been.
const POST_AFTER_PAINT =
  "<script>requestAnimationFrame(() => setTimeout(() => webkit.messageHandlers.bare.postMessage('painted')));</script>";

/** The Overview's markup as drawn, with the style sheet linked relative to the page. */
export function staticMarkup(html) {
  return (
    '<!doctype html>\n' +
    html
      .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '')
      .replace(/<link\b[^>]*rel="modulepreload"[^>]*>/g, '')
      .replace(/(href|src)="\/assets\//g, '$1="assets/')
      .replace('</body>', `${POST_AFTER_PAINT}</body>`)
  );
}

/** Saves the Overview drawn by the shell on `display`; returns the page's path and a remover. */
export async function saveOverview(display) {
  const profile = makeProfile('saved-overview');
  const app = await App.launch({ profile, display });
  let html;
  try {
    // Taken as soon as the tiles are in the document, as the start-up line marks the Overview
    // drawn: the plan's band of simulated futures, computed a moment later, may not be in it yet.
    html = await waitFor(
      () => app.evaluate("return document.querySelector('.tile') ? document.documentElement.outerHTML : null"),
      { interval: 10, what: 'the Overview' },
    );
  } finally {
    await app.close();
    profile.remove();
  }
  const folder = mkdtempSync(join(tmpdir(), 'tallowmere-saved-overview-'));
  cpSync(join(repoRoot, 'interface/dist/assets'), join(folder, 'assets'), { recursive: true });
  const page = join(folder, 'overview.html');
  writeFileSync(page, staticMarkup(html));
  return { page, remove: () => rmSync(folder, { recursive: true, force: true }) };
}
