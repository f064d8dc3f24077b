// Opens the page in the user's language: the first of the browser's languages that English or one
// of the page's translations speaks decides, by the desktop's rule. Written into the English page,
// first in its head, so that it runs before the page is drawn: an English page is never shown to
// someone it is not for.
'use strict';

(() => {
  const root = document.documentElement;
  const translations = JSON.parse(root.dataset.languages);
  const normal = (tag) => tag.toLowerCase().replace(/_/g, '-');
  const languageOf = (tag) => normal(tag).split('-')[0];
  // A tag within a range: the range itself, or it followed by more subtags.
  const within = (tag, range) => tag === range || tag.startsWith(`${range}-`);
  for (const tag of navigator.languages || [navigator.language]) {
    if (languageOf(tag) === 'en') {
      return;
    }
    const spoken = translations.find(
      ({ code, otherScripts }) =>
        languageOf(code) === languageOf(tag) &&
        !otherScripts.some((range) => within(normal(tag), range)),
    );
    if (spoken) {
      location.replace(`index.${spoken.code}.html${location.search}${location.hash}`);
      // The rest of this page need not start: its own script sees this and stops.
      root.dataset.movedOn = 'true';
      return;
    }
  }
})();
