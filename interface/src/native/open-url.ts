// Opening an address in the system's browser (or mail or phone program) through the shell.
import { invoke } from './bridge';

/** Resolves once the shell has handed `url` to the system; only http(s), mailto and tel pass. */
export async function openUrl(url: string): Promise<void> {
  await invoke<null>('open_url', { url });
}
