// The zip library with its asynchronous zip and unzip done on the calling thread. The library
// hands members over about 160 KB (zip) or archives over 512 KB (unzip) to a Worker it builds
// from a blob: address, and the shell's content policy (worker-src 'self') refuses such a
// worker: a workbook of about 800 register entries could be neither written nor read. The
// build resolves "fflate" to this module (vite.config.ts), so the spreadsheet libraries keep
// their own code and get the synchronous path; the policy stays as it is.
import {
  unzipSync,
  zipSync,
  type AsyncTerminable,
  type AsyncUnzipOptions,
  type AsyncZipOptions,
  type AsyncZippable,
  type FlateCallback,
  type UnzipCallback,
  type Unzipped,
  type Zippable,
} from 'fflate/browser';

export * from 'fflate/browser';

const nothingToTerminate: AsyncTerminable = () => undefined;

/** Calls back once, with the result or the failure, as the asynchronous form would. */
function settle<T>(work: () => T, callback: (error: Error | null, result: T) => void): AsyncTerminable {
  let result: T;
  try {
    result = work();
  } catch (failure) {
    callback(failure as Error, null as T);
    return nothingToTerminate;
  }
  callback(null, result);
  return nothingToTerminate;
}

/** `zip` of the library, done by `zipSync`. */
export function zip(data: AsyncZippable, opts: AsyncZipOptions | FlateCallback, cb?: FlateCallback): AsyncTerminable {
  const [options, callback] = typeof opts === 'function' ? [{}, opts] : [opts, cb!];
  // The asynchronous options add only worker settings to the synchronous ones.
  return settle(() => zipSync(data as Zippable, options), callback as (error: Error | null, result: Uint8Array) => void);
}

/** `unzip` of the library, done by `unzipSync`. */
export function unzip(data: Uint8Array, opts: AsyncUnzipOptions | UnzipCallback, cb?: UnzipCallback): AsyncTerminable {
  const [options, callback] = typeof opts === 'function' ? [{}, opts] : [opts, cb!];
  return settle<Unzipped>(() => unzipSync(data, options), callback as (error: Error | null, result: Unzipped) => void);
}
