// The program's version and the way to the product page; the program itself never goes online.
import { useEffect, useState } from 'preact/hooks';
import { PRODUCT_NAME, PRODUCT_PAGE_URL } from '../../constants';
import { Card } from '../../app/widgets';
import { MARKET_HISTORY_CREDIT } from '../../engine/market-history';
import { insideShell } from '../../native/bridge';
import { hostOf } from './settings-text';

/** The version text: the shell's, "browser preview" outside it, "unknown" when the shell fails. */
export async function versionText(): Promise<string> {
  if (!insideShell()) return 'browser preview';
  try {
    // The service wrappers load on first use, so they stay out of the main bundle.
    const { appVersion } = await import('../../native/version');
    return await appVersion();
  } catch {
    return 'unknown';
  }
}

function checkForUpdates(): void {
  if (insideShell()) {
    // A failure to hand the address over is not shown; there is nothing the user could do.
    import('../../native/open-url')
      .then(({ openUrl }) => openUrl(PRODUCT_PAGE_URL))
      .catch((failure: unknown) => console.error('[tallowmere] open URL failed:', failure));
  } else {
    window.open(PRODUCT_PAGE_URL, '_blank', 'noopener');
  }
}

/** The "About" card. */
export function AboutCard() {
  const [version, setVersion] = useState('…');
  useEffect(() => {
    let current = true;
    void versionText().then((text) => current && setVersion(text));
    return () => {
      current = false;
    };
  }, []);
  return (
    <Card title="About">
      <div class="spread">
        <div>
          <div class="about-version">
            {PRODUCT_NAME} <b>{version}</b>
          </div>
          <div class="small muted">
            {PRODUCT_NAME} never checks for updates on its own — it makes no network calls, period. This button just
            opens {hostOf(PRODUCT_PAGE_URL)} in your browser, where the latest version and its changes are listed.
          </div>
          <div class="small muted about-credit">{MARKET_HISTORY_CREDIT}</div>
        </div>
        <button type="button" class="btn" onClick={checkForUpdates}>
          Check for updates
        </button>
      </div>
    </Card>
  );
}
