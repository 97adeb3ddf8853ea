// Offering a file to the web view as a download: a temporary object address and a programmatic
// link click. Inside the desktop shell the shell turns this into a save dialog.

// The web view fetches the object address after the click returns, so it must outlive the
// click; a minute is ample for a local blob.
const OBJECT_URL_LIFETIME_MS = 60_000;

/** Offers the bytes as a download under the given file name. */
export function offerDownload(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.appendChild(link);
  try {
    link.click();
  } finally {
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), OBJECT_URL_LIFETIME_MS);
  }
}
