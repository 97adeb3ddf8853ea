// Access to the desktop shell's command bridge. The shell injects the presence flag and a
// per-launch key before the page's scripts run; outside the shell neither exists.

interface ShellGlobals {
  __TALLOWMERE_SHELL__?: boolean;
  __TALLOWMERE_KEY__?: string;
  webkit?: { messageHandlers?: Record<string, { postMessage(message: string): Promise<unknown> }> };
}

const shellGlobals = globalThis as unknown as ShellGlobals;

/** True inside the desktop shell, false in an ordinary browser. */
export function insideShell(): boolean {
  return shellGlobals.__TALLOWMERE_SHELL__ === true;
}

/** The shell's answer: the result as JSON text, which crosses processes faster than objects. */
interface Envelope {
  json: string;
}

function isEnvelope(reply: unknown): reply is Envelope {
  return typeof reply === 'object' && reply !== null && typeof (reply as Partial<Envelope>).json === 'string';
}

/** Calls a native operation by name; rejects with the shell's error text. */
export async function invoke<T>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const handler = shellGlobals.webkit?.messageHandlers?.tallowmere;
  if (!insideShell() || !handler) throw new Error('the desktop shell is not available');
  // Requests and replies both cross as JSON text, which is far cheaper than structured objects.
  const request = JSON.stringify({ key: shellGlobals.__TALLOWMERE_KEY__, command, args });
  const reply = await handler.postMessage(request);
  // A stand-in handler (tests) may answer plain values.
  return (isEnvelope(reply) ? JSON.parse(reply.json) : reply) as T;
}
