// Remembered CSV layouts: a column mapping the user chose, stored under the signature of the
// file's layout, so the next file laid out alike is read with it. Profiles belong to no account
// and outlive "Reset all data" and backup imports, which never touch their table.
import type { SqlConnection } from '../db/sql';
import { type ColumnMapping, readColumnMapping } from '../statements/column-mapping';
import { newId, nowIso } from './record-fields';

/** A remembered layout as the interface uses it. */
export interface MappingProfile {
  id: string;
  /** The `layoutSignature` of the files it reads. */
  headerSig: string;
  name: string;
  config: ColumnMapping;
  createdAt: string;
}

/** What remembering a layout takes; a second layout with the same signature replaces the first. */
export type NewMappingProfile = Pick<MappingProfile, 'headerSig' | 'name' | 'config'>;

/** A row of the mapping_profile table, its config still JSON text. */
export interface StoredProfile {
  id: string;
  headerSig: string;
  name: string;
  config: string;
  createdAt: string;
}

/** The profile a stored row stands for, or undefined when its config is not one this version reads. */
export function profileFromStored(row: StoredProfile): MappingProfile | undefined {
  const config = readColumnMapping(row.config);
  if (config === undefined) {
    console.warn(`[tallowmere] the remembered layout "${row.name}" cannot be read and is left out`);
    return undefined;
  }
  return { ...row, config };
}

/** The remembered layouts by name; one whose stored mapping cannot be read is left out. */
export async function listMappingProfiles(db: SqlConnection): Promise<MappingProfile[]> {
  const rows = await db.select<StoredProfile>(
    `SELECT id, header_sig AS headerSig, name, config, created_at AS createdAt
     FROM mapping_profile ORDER BY name COLLATE NOCASE, created_at`,
  );
  return rows.flatMap((row) => profileFromStored(row) ?? []);
}

/** Remembers a layout, replacing the name and mapping of one with the same signature; returns its id. */
export async function saveMappingProfile(db: SqlConnection, input: NewMappingProfile): Promise<string> {
  await db.execute(
    `INSERT INTO mapping_profile (id, header_sig, name, config, created_at) VALUES (?, ?, ?, ?, ?)
     ON CONFLICT (header_sig) DO UPDATE SET name = excluded.name, config = excluded.config`,
    [newId(), input.headerSig, input.name, JSON.stringify(input.config), nowIso()],
  );
  const [row] = await db.select<{ id: string }>('SELECT id FROM mapping_profile WHERE header_sig = ?', [input.headerSig]);
  return row.id;
}

/** Forgets a remembered layout. */
export async function deleteMappingProfile(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM mapping_profile WHERE id = ?', [id]);
}
