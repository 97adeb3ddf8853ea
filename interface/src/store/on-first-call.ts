// Store operations whose code is fetched the first time one of them is called. The statement
// import (its readers and their XML parser) and the remembered CSV layouts are most of the
// database code by size, and none of it is needed to open the database and draw the first screen.

/** An operation that answers through a promise, so a wrapper that loads first has the same type. */
type AsyncFunction = (...args: never[]) => Promise<unknown>;

/** The function `name` of the module that `load` fetches, fetched on its first call. */
export function onFirstCall<M extends { [P in K]: AsyncFunction }, K extends keyof M>(load: () => Promise<M>, name: K): M[K] {
  const call = async (...args: never[]): Promise<unknown> => (await load())[name](...args);
  return call as M[K];
}
