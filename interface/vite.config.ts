import { defineConfig } from 'vitest/config';
import preact from '@preact/preset-vite';
import { earlyThemeScript } from './src/app/early-theme';

export default defineConfig({
  plugins: [
    preact(),
    {
      // No frame may be drawn in the wrong theme, so the attribute is set before anything paints.
      name: 'early-theme',
      transformIndexHtml: () => [{ tag: 'script', children: earlyThemeScript(), injectTo: 'head' }],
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
