// A tiny static server for the built interface, bound to 127.0.0.1 on a free port. Every file is
// served under the shell's own content security policy, so the preview's cases also show that
// the interface runs where the shell serves it (an inline script, for one, would not run there).
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
};

/** The policy the shell sends with every file: the string literals of its constant, joined. */
function shellContentSecurityPolicy() {
  const header = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../shell/src/app_origin.h'), 'utf8');
  const declaration = /kContentSecurityPolicy\s*=\s*((?:"[^"]*"\s*)+);/.exec(header);
  if (!declaration) throw new Error('shell/src/app_origin.h declares no kContentSecurityPolicy');
  return [...declaration[1].matchAll(/"([^"]*)"/g)].map((literal) => literal[1]).join('');
}

const CONTENT_SECURITY_POLICY = shellContentSecurityPolicy();

/** Serves `root` until `close()`; resolves with the base address. */
export async function serveStatic(root) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response
        .writeHead(200, {
          'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
          'Content-Security-Policy': CONTENT_SECURITY_POLICY,
        })
        .end(body);
    } catch {
      response.writeHead(404).end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}
