// A private X server for one test run, so the window never appears on anyone's desktop.
import { spawn } from 'node:child_process';

/** Starts Xvfb on a free display; resolves with its DISPLAY text and a stop function. */
export function startXvfb({ width = 1600, height = 1000 } = {}) {
  return new Promise((resolve, reject) => {
    // -displayfd makes the server pick a free display number and write it to fd 3.
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    let errors = '';
    let number = '';
    server.stderr.on('data', (chunk) => (errors += chunk));
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`Xvfb exited (${code}): ${errors.trim()}`)));
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (!number.includes('\n')) return;
      const display = `:${number.trim()}`;
      server.removeAllListeners('exit');
      resolve({
        display,
        stop: () =>
          new Promise((done) => {
            if (server.exitCode !== null) return done();
            server.once('exit', () => done());
            server.kill('SIGTERM');
          }),
      });
    });
  });
}
