import { fileURLToPath } from 'node:url';
import { configDefaults, defineConfig } from 'vitest/config';
import preact from '@preact/preset-vite';
import { earlyThemeScript } from './src/app/early-theme';

const EARLY_THEME_FILE = 'early-theme.js';
const TEST_FILES = ['src/**/*.test.ts', 'src/**/*.test.tsx', 'scripts/**/*.test.mjs'];
const OWN_PROCESS = ['src/engine/spending-dst.test.ts'];

export default defineConfig({
  plugins: [
    preact(),
    {
      // No frame may be drawn in the wrong theme, so the attribute is set before anything paints:
      // a classic script in the head, which blocks the parser until it has run. The build serves
      // it as a file of its own, since the shell's content security policy runs no inline script.
      name: 'early-theme',
      transformIndexHtml: (_html, context) =>
        context.server
          ? [{ tag: 'script', children: earlyThemeScript(), injectTo: 'head' }]
          : [{ tag: 'script', attrs: { src: `/${EARLY_THEME_FILE}` }, injectTo: 'head' }],
      generateBundle() {
        this.emitFile({ type: 'asset', fileName: EARLY_THEME_FILE, source: earlyThemeScript() });
      },
    },
  ],
  resolve: {
    // The zip library without its blob: workers, which the shell's content policy refuses
    // (src/exchange/zip-on-this-thread.ts); "fflate/browser", which that module imports, is the
    // library itself.
    alias: [{ find: /^fflate$/, replacement: fileURLToPath(new URL('./src/exchange/zip-on-this-thread.ts', import.meta.url)) }],
  },
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    // Keep file names stable apart from their content hash; the shell embeds whatever lands in dist/.
    assetsInlineLimit: 0,
    // One style sheet, loaded with the page: a page chunk fetched after the first frame then adds
    // no sheet to the document, whose restyle repainted the drawn Overview (1-pixel differences at
    // the cards' rounded corners) a second after it was up. The whole sheet is 21 KB.
    cssCodeSplit: false,
  },
  test: {
    environment: 'node',
    // Bundled like the build, so the spreadsheet libraries reach the zip library through the alias.
    server: { deps: { inline: ['read-excel-file', 'write-excel-file'] } },
    projects: [
      // Worker threads start far faster than processes; the files share nothing but the process.
      { extends: true, test: { name: 'unit', include: TEST_FILES, exclude: [...configDefaults.exclude, ...OWN_PROCESS], pool: 'threads' } },
      // A file that sets the time zone needs a process of its own: the zone is the process's.
      { extends: true, test: { name: 'own-process', include: OWN_PROCESS, pool: 'forks' } },
    ],
  },
});
