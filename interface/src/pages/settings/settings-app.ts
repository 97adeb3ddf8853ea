// What the Settings page uses of the `app` object.
import type { App } from '../../app/app-data';

/**
 * The snapshot, the plan edit, the whole-state operations and the remembered CSV layouts;
 * nothing of banking or planning records.
 */
export type SettingsApp = Pick<
  App,
  | 'data'
  | 'native'
  | 'baseYear'
  | 'patchDoc'
  | 'importBackup'
  | 'resetAll'
  | 'exportJson'
  | 'exportXlsx'
  | 'listMappingProfiles'
  | 'deleteMappingProfile'
  | 'countHousehold'
  | 'launchCopies'
  | 'restoreLaunchCopy'
>;
