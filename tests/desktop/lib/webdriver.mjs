// A minimal W3C WebDriver client for WebKitWebDriver, which launches and drives the real shell.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/** One driver process and its one session: the app it launched. */
export class WebDriverSession {
  constructor(driver, base, id, log) {
    this.driver = driver;
    this.base = base;
    this.id = id;
    this.log = log;
  }

  /**
   * Starts WebKitWebDriver with `env` (the app inherits it) and opens a session that launches
   * `binary` with `--automation` plus `args`.
   */
  static async start({ binary, args = [], env }) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      env,
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const log = { text: '' };
    driver.stdout.on('data', (chunk) => (log.text += chunk));
    driver.stderr.on('data', (chunk) => (log.text += chunk));
    const base = `http://127.0.0.1:${port}`;
    for (let attempt = 0; ; attempt++) {
      try {
        const status = await fetch(`${base}/status`);
        if (status.ok) break;
      } catch {
        // not listening yet
      }
      if (attempt > 100 || driver.exitCode !== null) {
        driver.kill('SIGKILL');
        throw new Error(`WebKitWebDriver did not start: ${log.text}`);
      }
      await sleep(50);
    }
    const capabilities = {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] } },
      },
    };
    const response = await fetch(`${base}/session`, { method: 'POST', body: JSON.stringify(capabilities) });
    const body = await response.json();
    if (!response.ok) {
      driver.kill('SIGKILL');
      throw new Error(`session refused: ${JSON.stringify(body.value)}\n${log.text}`);
    }
    return new WebDriverSession(driver, base, body.value.sessionId, log);
  }

  async command(method, path, payload) {
    const response = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      body: payload === undefined ? undefined : JSON.stringify(payload),
    });
    const body = await response.json();
    if (!response.ok) {
      const error = new Error(`${method} ${path}: ${body.value?.error}: ${body.value?.message}`);
      error.webdriver = body.value;
      throw error;
    }
    return body.value;
  }

  /** Runs a function body in the page; a returned promise is awaited. */
  execute(script, args = []) {
    return this.command('POST', '/execute/sync', { script, args });
  }

  title() {
    return this.command('GET', '/title');
  }

  url() {
    return this.command('GET', '/url');
  }

  windowRect() {
    return this.command('GET', '/window/rect');
  }

  /** PNG bytes of the page as drawn. */
  async screenshot() {
    return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
  }

  /** Closes the window as the user would (the app flushes and quits). */
  closeWindow() {
    return this.command('DELETE', '/window');
  }

  /** Ends the session and the driver; the app is closed by the driver if it still runs. */
  async quit() {
    try {
      await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE' });
    } catch {
      // the driver may already be gone
    }
    if (this.driver.exitCode === null) {
      const gone = new Promise((done) => this.driver.once('exit', done));
      this.driver.kill('SIGTERM');
      await Promise.race([gone, sleep(5000)]);
      if (this.driver.exitCode === null) this.driver.kill('SIGKILL');
    }
  }
}
