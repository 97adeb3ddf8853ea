// Fixed values of the product. Each lives here once; the shell keeps its own copy of the
// ones it needs in shell/src/config.h, and the version comes from the shell at run time.

export const PRODUCT_NAME = 'Tallowmere';
export const PUBLISHER_NAME = 'Tallowmere Labs';
export const PRODUCT_PAGE_URL = 'https://tallowmere.app';
export const BENEFITS_AGENCY_SITE = 'ssa.gov';
export const IMPORT_LOG_GENESIS = 'tallowmere-import-log-genesis';
export const DATABASE_URL = 'sqlite:tallowmere.db';
export const THEME_STORAGE_KEY = 'tallowmere_theme';
export const BACKUP_FILE_NAME = 'Tallowmere_Backup.json';
export const WORKBOOK_FILE_NAME = 'Tallowmere_Data.xlsx';
/** The plan's currency when a document names none. */
export const DEFAULT_CURRENCY = 'USD';
