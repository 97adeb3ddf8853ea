// The yes/no question through the shell's native message dialog.
import { invoke } from './bridge';

export interface AskOptions {
  title: string;
  kind: 'info' | 'warning' | 'error';
  okLabel?: string;
  cancelLabel?: string;
  /** Makes No (the cancel label) the default button, so Enter declines. */
  defaultNo?: boolean;
}

/** Asks a question in a modal native dialog; true exactly when the ok label was chosen. */
export async function ask(message: string, options: AskOptions): Promise<boolean> {
  const custom = options.okLabel !== undefined || options.cancelLabel !== undefined;
  const okLabel = options.okLabel ?? 'Yes';
  const buttons = custom ? { ok: okLabel, cancel: options.cancelLabel ?? 'No' } : 'YesNo';
  const args: Record<string, unknown> = { message, title: options.title, kind: options.kind, buttons };
  // A shell that does not know the argument ignores it and keeps its own default.
  if (options.defaultNo) args.default = 'no';
  const answer = await invoke<string>('dialog_ask', args);
  return answer === okLabel;
}
