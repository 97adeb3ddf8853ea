import { defineConfig } from 'vitest/config';
import preact from '@preact/preset-vite';
import { earlyThemeScript } from './src/app/early-theme';

const EARLY_THEME_FILE = 'early-theme.js';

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
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    // Keep file names stable apart from their content hash; the shell embeds whatever lands in dist/.
    assetsInlineLimit: 0,
  },
  test: {
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'scripts/**/*.test.mjs'],
    environment: 'node',
    pool: 'forks',
  },
});
