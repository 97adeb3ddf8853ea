// Bundles a TypeScript benchmark into one ES module Node can run (Node 20 cannot run .ts). The
// packages it uses are bundled in too: the module runs from a folder outside the project, where
// no node_modules can be found.
import { build } from 'vite';

const [entry, outDir] = process.argv.slice(2);
await build({
  configFile: false,
  logLevel: 'warn',
  ssr: { noExternal: true },
  build: {
    ssr: entry,
    outDir,
    emptyOutDir: false,
    minify: false,
    target: 'node20',
    rollupOptions: { output: { entryFileNames: '[name].mjs' } },
  },
});
