// The built preview served under the shell's content policy and Debian's Chromium to drive it,
// shared by the browser benchmarks. Build first: `npx vite build`.
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveStatic } from '../e2e/serve.mjs';

/** Runs `work` with a headless Chromium and the preview's address; both are closed after. */
export async function withPreview(work) {
  const dist = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'dist');
  if (!existsSync(join(dist, 'index.html'))) {
    console.error('interface/dist is missing: run `npx vite build` in interface/ first');
    process.exit(2);
  }
  const server = await serveStatic(dist);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless', '--no-sandbox', '--disable-gpu'] });
  try {
    return await work({ browser, url: server.url });
  } finally {
    await browser.close();
    await server.close();
  }
}
