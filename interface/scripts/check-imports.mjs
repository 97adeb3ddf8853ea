// Imports in src/ point downwards: a folder may import its own files and the folders below it,
// never one above. Shared types sit at the bottom (model/) so that the engine, the Store, the
// exchange formats and the preview store can all use them without reaching up into each other;
// pages sit at the top, and only the app's Root composes them. Pages reach the data through the
// app: outside their tests they import nothing from the backends (preview/ and db/). A page
// imports nothing from another page; what two pages share belongs lower down. The root, which
// composes the pages into the application, sits on top: nothing imports upwards, but a test or
// fixture may render the whole application from root/.
//
// Run: node scripts/check-imports.mjs [src folder]; exits 1 and lists every import that points up.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

/** The layers from the bottom up; a file may import from its own layer and those before it. */
export const LAYERS = [
  'model',
  'engine',
  'statements',
  'native',
  'db',
  'store',
  'exchange',
  'preview',
  'app',
  'pages',
  'root',
  'main',
];

/** Modules outside the folders, and the layer each belongs to. */
const ROOT_MODULES = { constants: 'model', main: 'main' };

/** The layer a test or fixture may reach above its own: the whole application, to render it. */
const TESTS_MAY_RENDER = 'root';

/** Lower layers a layer's non-test files must not use although they sit below it. */
const BYPASSED = { pages: ['preview', 'db'] };

const TEST_FILE = /\.(test|fixture)\.[cm]?[jt]sx?$/;

/** The layer of a path relative to src/ (forward slashes), or null for a path outside every layer. */
export function layerOf(path) {
  if (path.startsWith('../') || path === '..') return null;
  const [first, ...rest] = path.split('/');
  // A folder's own name is its index module.
  if (rest.length === 0) return LAYERS.includes(first) ? first : (ROOT_MODULES[first.replace(/\.[^.]+$/, '')] ?? null);
  return LAYERS.includes(first) ? first : null;
}

// Static imports and re-exports (`import … from`, `export … from`), side-effect imports
// (`import './x.css'`) and dynamic imports (`import('./x')`). Type-only imports count too: a
// type that has to be imported from above belongs lower down.
const SPECIFIERS = [
  /^\s*(?:import|export)\b[^'"`;]*?\bfrom\s*(['"])([^'"]+)\1/gm,
  /^\s*import\s*(['"])([^'"]+)\1/gm,
  /\bimport\(\s*(['"])([^'"]+)\1\s*\)/g,
];

/** The relative specifiers a source text imports, in no particular order. */
export function relativeSpecifiers(text) {
  const found = new Set();
  for (const pattern of SPECIFIERS) {
    for (const match of text.matchAll(pattern)) if (match[2].startsWith('.')) found.add(match[2]);
  }
  return [...found];
}

/** The page a path under pages/ belongs to: its folder, or its own name for a file beside them. */
function pageOf(path) {
  return path.split('/')[1].replace(/\.[^.]+$/, '');
}

/**
 * Why `file` (relative to src/) may not import `specifier`, or null when it may. A file
 * outside every layer and a target outside src/ are reported too, so a new folder is placed in
 * the order on purpose rather than by accident.
 */
export function importProblem(file, specifier) {
  const from = layerOf(file);
  if (from === null) return `${file} is in no layer; add its folder to LAYERS in scripts/check-imports.mjs`;
  const target = relative('.', join(dirname(file), specifier)).split(sep).join('/');
  const to = layerOf(target);
  if (to === null) return `${file} imports ${specifier}, which is in no layer`;
  if (from === 'pages' && to === 'pages' && pageOf(file) !== pageOf(target)) {
    return `${file} imports ${specifier}: a page imports nothing from another page`;
  }
  if (LAYERS.indexOf(to) <= LAYERS.indexOf(from)) {
    if (!BYPASSED[from]?.includes(to) || TEST_FILE.test(file)) return null;
    return `${file} imports ${specifier}: ${from}/ reaches ${to}/ only through app/`;
  }
  if (to === TESTS_MAY_RENDER && TEST_FILE.test(file)) return null;
  return `${file} imports ${specifier}: ${from}/ may not import from ${to}/, which sits above it`;
}

function sourceFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.(ts|tsx|mts|js|mjs)$/.test(entry.name) ? [path] : [];
  });
}

/** Every upward import under a source folder, as readable lines. */
export function checkFolder(srcFolder) {
  const problems = [];
  for (const path of sourceFiles(srcFolder)) {
    const file = relative(srcFolder, path).split(sep).join('/');
    for (const specifier of relativeSpecifiers(readFileSync(path, 'utf8'))) {
      const problem = importProblem(file, specifier);
      if (problem !== null) problems.push(problem);
    }
  }
  return problems.sort();
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const srcFolder = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '..', 'src'));
  const problems = checkFolder(srcFolder);
  for (const problem of problems) console.error(problem);
  if (problems.length > 0) {
    console.error(`${problems.length} import(s) point up; layers from the bottom: ${LAYERS.join(' < ')}`);
    process.exit(1);
  }
  console.log(`imports point downwards (${LAYERS.join(' < ')})`);
}
