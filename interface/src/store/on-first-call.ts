// Store operations whose code is fetched the first time one of them is called. The statement
// import (its readers and their XML parser), the remembered CSV layouts and the backup reader
// (with the import log's hashing; a fresh database takes its first household through it) are most
// of the database code by size, and a later launch needs none of it to draw the first screen.
import type { SqlConnection } from '../db/sql';

/** A Store operation: the connection first, its answer through a promise. */
type Operation = (db: SqlConnection, ...args: never[]) => Promise<unknown>;

/**
 * The operation `name` of the module that `load` fetches, fetched on its first call. Calls still
 * run in the order they are made: until the code is here, a call holds the connection from the
 * moment it is made, so a write issued after it (a background save) waits for it, as it did when
 * the operation was bound directly.
 */
export function onFirstCall<M extends { [P in K]: Operation }, K extends keyof M>(load: () => Promise<M>, name: K): M[K] {
  let loaded: M | undefined;
  const call = (db: SqlConnection, ...args: never[]): Promise<unknown> => {
    if (loaded) return loaded[name](db, ...args);
    const run = async (handle: SqlConnection) => {
      loaded ??= await load();
      return loaded[name](handle, ...args);
    };
    return db.exclusive ? db.exclusive(run) : run(db);
  };
  return call as M[K];
}
