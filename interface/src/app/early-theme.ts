// The theme attribute set by a tiny script in the page's head (a file of its own in the build), before the stylesheet is first
// used to paint: the module scripts run only after the first frame may already be drawn.
// startTheme() takes over from there and applies the same rule.
import { THEME_STORAGE_KEY } from '../constants';

/** Source of the head script that applies the stored or system theme. */
export function earlyThemeScript(): string {
  return [
    'try{',
    `var t=localStorage.getItem(${JSON.stringify(THEME_STORAGE_KEY)});`,
    "if(t!=='light'&&t!=='dark')t=matchMedia('(prefers-color-scheme: dark)').matches?'dark':'light';",
    'document.documentElement.setAttribute("data-theme",t)',
    '}catch(e){}',
  ].join('');
}
