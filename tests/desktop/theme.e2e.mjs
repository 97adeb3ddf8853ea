// The theme in what the system draws: WebKit opens a drop-down's list as a GTK menu, out of the
// page's reach, so in the dark theme the page tells the shell, which asks GTK for its dark
// variant. Checked by the colour of an open list on the screen.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { artifactsDir, makeProfile, waitFor } from './lib/app.mjs';
import { check, test } from './lib/harness.mjs';
import { openTab, overviewShown, withApp } from './page.mjs';

function x11(display, command, args) {
  return execFileSync(command, args, { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' });
}

/** The colour of one pixel of an image, as [r, g, b] from 0 to 255. */
function pixel(file, x, y) {
  const text = execFileSync('convert', [file, '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-'], { encoding: 'utf8' });
  return text.match(/\((\d+),(\d+),(\d+)/).slice(1, 4).map(Number);
}

/** Opens the Settings page's currency list with a click and returns the screen's colour just inside it. */
async function openListColour(app, display, shot) {
  await openTab(app, 'Settings');
  const box = await waitFor(
    () =>
      app.evaluate(`const select = document.querySelector('select');
        if (!select) return null;
        select.scrollIntoView({ block: 'center' });
        const r = select.getBoundingClientRect();
        return { x: Math.round(r.left + r.width / 2), right: Math.round(r.right), bottom: Math.round(r.bottom) };`),
    { what: 'the currency drop-down' },
  );
  const id = await app.mainWindow();
  const [, left, top] = x11(display, 'xdotool', ['getwindowgeometry', id]).match(/Position: (\d+),(\d+)/).map(Number);
  x11(display, 'xdotool', ['mousemove', String(left + box.x), String(top + box.bottom - 8), 'click', '1']);
  await new Promise((done) => setTimeout(done, 1200));
  const file = join(artifactsDir, shot);
  x11(display, 'import', ['-window', 'root', file]);
  x11(display, 'xdotool', ['key', 'Escape']);
  // Past the end of the second choice's text, inside the list.
  return pixel(file, left + box.right - 16, top + box.bottom + 40);
}

const luminance = ([r, g, b]) => (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;

test('theme: in the dark theme a drop-down opens its list dark, in the light theme light', async (ctx) => {
  const profile = makeProfile('theme');
  try {
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      const light = await openListColour(app, ctx.display, 'desktop-dropdown-light.png');
      check(luminance(light) > 0.7, `the list opens ${light} in the light theme`);
      await app.evaluate(`document.querySelector('button[aria-label="Switch to dark mode"]').click(); return true;`);
      const dark = await openListColour(app, ctx.display, 'desktop-dropdown-dark.png');
      check(luminance(dark) < 0.3, `the list opens ${dark} in the dark theme`);
    });
  } finally {
    profile.remove();
  }
});
