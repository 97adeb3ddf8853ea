// A stand-in default browser for a throw-away profile, registered the freedesktop way (a
// .desktop file and a default for https): every address the shell opens is appended to a file.
import { chmodSync, existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { writeFile } from './app.mjs';

/** Registers the stand-in for `profile`; `opened()` gives the addresses handed to it so far. */
export function registerFakeBrowser(profile) {
  const log = join(profile.root, 'opened.txt');
  const browser = join(profile.root, 'fake-browser.sh');
  writeFile(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`);
  chmodSync(browser, 0o755);
  writeFile(join(profile.dataHome, 'applications/fake-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=${browser} %u\nMimeType=x-scheme-handler/https;\n`);
  writeFile(join(profile.configHome, 'mimeapps.list'), '[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n');
  return { opened: () => (existsSync(log) ? readFileSync(log, 'utf8').split('\n').filter(Boolean) : []) };
}
