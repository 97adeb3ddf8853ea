// The program's version as the shell was built with it.
import { invoke } from './bridge';

/** The version text, for example "1.2.0". */
export function appVersion(): Promise<string> {
  return invoke<string>('app_version');
}
