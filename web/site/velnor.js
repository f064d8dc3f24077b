// The calculator's page: passes the boxes' texts to the calculations (compiled to WebAssembly),
// shows what they wrote, tells a screen reader the results, and reports a failure in a modal
// report that a screen reader says whole and that leads back to the box to change.
'use strict';

(() => {
  // Moving on to the reader's language: that page starts the calculator.
  if (document.documentElement.dataset.movedOn) {
    return;
  }
  // The module, written into the page's head and started there (web/module_start.js), compiles
  // off the main thread while the page sets itself up.
  const loading = globalThis.velnorLoading || Promise.reject(new Error('no WebAssembly'));
  const byId = (id) => document.getElementById(id);
  const boxes = [];
  for (const box of document.querySelectorAll('input[data-box]')) {
    boxes[Number(box.dataset.box)] = box;
  }
  const buttons = document.querySelectorAll('button[data-command]');
  const report = byId('Report');
  const results = byId('Results');

  // The decimal mark of the browser's language, as the desktop follows the locale: the boxes are
  // read and written with it. Asked for at the first calculation, since a page's first Intl call
  // takes milliseconds that opening the page need not wait for.
  const markOfLanguage = () => {
    try {
      const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      return parts.some((part) => part.type === 'decimal' && part.value === ',') ? ',' : '.';
    } catch {
      return '.';
    }
  };

  // -- Showing a long number: never cut into another -------------------------------------------

  const measure = document.createElement('canvas').getContext('2d');
  const textWidth = (text, style, pixels) => {
    measure.font = `${style.fontStyle} ${style.fontWeight} ${pixels}px ${style.fontFamily}`;
    return measure.measureText(text).width;
  };
  // The face's rule (panel/number_fitting.h), which the page writer writes into the page: the
  // module that could tell where an exponent begins is still loading when the boxes are first fitted.
  const rule = document.documentElement.dataset;
  // Below this a digit is no longer read at a glance.
  const smallestLegiblePixels = Number(rule.smallestLegiblePixels);
  const exponentPattern = new RegExp(rule.exponent);

  // Where the exponent of a number written as "8.685889638065037e+17" begins; the text's length
  // where it has none.
  const exponentAt = (text) => {
    const match = exponentPattern.exec(text);
    return match && match.index > 0 ? match.index : text.length;
  };

  // Shows the box's text whole, in a smaller font where it must, down to a legible size; past
  // that from its start with an ellipsis, keeping an exponent, so 8.685889638065037e+17 shows as
  // "8.68…e+17", never as a number near 8. The title then holds the whole text.
  const fit = (box) => {
    const shown = byId(`${box.id}-shown`);
    const about = byId(`${box.id}-about`).textContent;
    const style = getComputedStyle(box);
    const pixels = parseFloat(style.fontSize);
    const room =
      box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 1;
    const text = box.value;
    if (textWidth(text, style, pixels) <= room) {
      box.classList.remove('cut');
      box.title = about;
      return;
    }
    box.title = `${text}\n${about}`;
    box.classList.add('cut');
    const smallest = Math.min(pixels, smallestLegiblePixels);
    if (textWidth(text, style, smallest) <= room) {
      for (let size = pixels - 0.5; size >= smallest; size -= 0.5) {
        if (textWidth(text, style, size) <= room) {
          shown.style.fontSize = `${size}px`;
          shown.textContent = text;
          return;
        }
      }
    }
    shown.style.fontSize = `${smallest}px`;
    const exponent = text.slice(exponentAt(text));
    const digits = text.slice(0, text.length - exponent.length);
    // The longest start that fits beside the ellipsis, found by halving: a paste may hold a
    // million characters, and measuring one fewer each time would never end.
    let fits = 1;
    let fitsNot = digits.length + 1;
    while (fitsNot - fits > 1) {
      const middle = Math.floor((fits + fitsNot) / 2);
      if (textWidth(`${digits.slice(0, middle)}…${exponent}`, style, smallest) <= room) {
        fits = middle;
      } else {
        fitsNot = middle;
      }
    }
    // Never half of a character beyond the first plane (a pasted emoji or mathematical digit):
    // one fewer, or the whole first one.
    if (/[\uD800-\uDBFF]/.test(digits[fits - 1])) {
      fits += fits > 1 ? -1 : 1;
    }
    shown.textContent = `${digits.slice(0, fits)}…${exponent}`;
  };

  // Where the browser's font runs wider than the window's, every caption and button text is made
  // smaller alike, so each stays whole; the boxes' texts, made smaller with them, are fitted after.
  const fitCaptions = () => {
    const root = document.documentElement.style;
    root.setProperty('--f', '1');
    let factor = 1;
    for (const element of document.querySelectorAll('.caption, .command')) {
      factor = Math.min(
        factor,
        element.clientWidth / Math.max(element.scrollWidth, 1),
        element.clientHeight / Math.max(element.scrollHeight, 1),
      );
    }
    if (factor < 1) {
      root.setProperty('--f', String(Math.floor(factor * 100) / 100));
    }
  };
  const fitAll = () => {
    fitCaptions();
    boxes.forEach(fit);
  };

  // -- The calculations ------------------------------------------------------------------------

  let calculator = null;

  const unavailable = () => {
    byId('Unavailable').hidden = false;
    for (const button of buttons) {
      button.disabled = true;
    }
  };

  const announce = (words) => {
    // A new text each time, so the same results said twice are heard twice; text, not an element
    // holding it, which Orca 48 hears only as an embedded object and does not say.
    results.replaceChildren(document.createTextNode(words));
  };

  // The report is a dialog shown in place, its modality kept here: a dialog opened with
  // showModal() takes the page behind it away from screen readers before they hear it open, and
  // they then say only "OK". Shown in place, it is heard whole, once: its headline, its sentence,
  // then OK. The curtain takes the mouse, and the keys and the focus stay in the report.
  const ok = byId('ReportOK');
  const curtain = byId('Curtain');
  let boxToChange = null;
  let opener = null;
  let reporting = false;
  const showReport = (headline, detail, box) => {
    byId('ReportHeadline').textContent = headline;
    byId('ReportDetail').textContent = detail;
    boxToChange = box;
    opener = document.activeElement;
    curtain.hidden = false;
    reporting = true;
    report.show();
    ok.focus();
  };
  // Closed by OK (Enter, Space or a click) or by Escape, the report leads straight to the box to
  // change, its text ready to be retyped; where no box is to blame, back to where the focus was.
  // The focus moves before the report closes, so that no other control has it in between; and
  // again after, as WebKit gives it back to the report's opener on closing.
  const closeReport = () => {
    reporting = false;
    curtain.hidden = true;
    const next = boxToChange || opener;
    next?.focus();
    report.close();
    next?.focus();
    boxToChange?.select();
    boxToChange = null;
    opener = null;
  };
  ok.addEventListener('click', closeReport);
  // A click on the curtain or the report's words leaves the focus on OK.
  for (const holder of [curtain, report]) {
    holder.addEventListener('mousedown', (event) => {
      if (event.target !== ok) {
        event.preventDefault();
      }
    });
  }
  // Captured before any control behind sees a key: OK is the report's one control.
  addEventListener(
    'keydown',
    (event) => {
      if (!reporting) {
        return;
      }
      if (event.key === 'Escape') {
        event.preventDefault();
        closeReport();
      } else if (event.key === 'Tab') {
        event.preventDefault();
        ok.focus();
      }
    },
    true,
  );
  // A screen reader's own cursor can still reach a box behind, and an engine may focus the report
  // itself; the focus comes back to OK.
  addEventListener('focusin', (event) => {
    if (reporting && event.target !== ok) {
      ok.focus();
    }
  });

  // One click: the boxes' texts in, the outcome back. What the calculation wrote is shown, also
  // where it failed later on.
  let mark = null;
  const run = (command) => {
    if (reporting) {
      // A screen reader's own cursor pressed a button behind the report: back to the report.
      ok.focus();
      return;
    }
    if (!calculator) {
      return;
    }
    if (!mark) {
      mark = markOfLanguage();
    }
    const outcome = calculator(command, mark, boxes.map((box) => box.value));
    outcome.boxes.forEach((text, index) => {
      const box = boxes[index];
      if (text !== box.value) {
        box.value = text;
        fit(box);
      }
    });
    if (outcome.completed) {
      announce(outcome.spoken);
    } else {
      const box = outcome.boxToChange && byId(outcome.boxToChange);
      showReport(outcome.headline, outcome.detail, box);
    }
  };

  for (const button of buttons) {
    button.addEventListener('click', () => run(Number(button.dataset.command)));
  }
  for (const box of boxes) {
    box.addEventListener('input', () => fit(box));
    box.addEventListener('blur', () => fit(box));
  }
  addEventListener('resize', fitAll);
  // Again once a font still loading has come; the system's fonts need no wait, and a second
  // layout before the page is ready would only delay it.
  if (document.fonts && document.fonts.status !== 'loaded') {
    document.fonts.ready.then(fitAll);
  }
  // The boxes in the frame the page is first drawn in: fitted now, each would lay the page out
  // again at the captions' new size before it is drawn. Before the page says it is ready, in any
  // case.
  fitCaptions();
  let boxesFitted = false;
  const fitBoxesOnce = () => {
    if (!boxesFitted) {
      boxesFitted = true;
      boxes.forEach(fit);
    }
  };
  requestAnimationFrame(fitBoxesOnce);

  loading.then((module) => {
    const runIn = module.cwrap('velnor_run', 'string', ['number', 'number', 'number', 'number']);
    // The boxes' texts cross through the module's heap, one a line, with their length: a paste
    // may be far larger than the module's stack, a box holds no line break, and a NUL in one
    // must not end them all. A lone surrogate, which no UTF-8 holds, becomes U+FFFD first, or
    // it would take the line break after it.
    const wellFormed = (text) =>
      text.replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g, (unit) =>
        unit.length === 2 ? unit : '\uFFFD',
      );
    // A text in the module's heap, as UTF-8 with its length in bytes, while `use` takes it.
    const inHeap = (text, use) => {
      const size = module.lengthBytesUTF8(text);
      const at = module._malloc(size + 1);
      try {
        module.stringToUTF8(text, at, size + 1);
        return use(at, size);
      } finally {
        module._free(at);
      }
    };
    // The page's words for the reports and results, handed over once: each key and its
    // translation ended by a NUL.
    const words = Object.entries(JSON.parse(byId('Words').textContent))
      .map(([key, translation]) => `${key}\0${translation}\0`)
      .join('');
    if (words) {
      inHeap(words, module.cwrap('velnor_words', null, ['number', 'number']));
    }
    calculator = (command, decimalMark, texts) =>
      inHeap(texts.map(wellFormed).join('\n'), (at, size) =>
        JSON.parse(runIn(command, decimalMark.charCodeAt(0), at, size)),
      );
    fitBoxesOnce();
    document.documentElement.dataset.ready = 'true';
    performance.mark('velnor-ready');
    // The banner's words, where another language's are longer than their room, pressed into it:
    // measuring them lays the banner out, which the boxes need not wait for.
    for (const text of document.querySelectorAll('.banner text[data-room]')) {
      if (text.getComputedTextLength() > Number(text.dataset.room)) {
        text.setAttribute('textLength', text.dataset.room);
        text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
      }
    }
  }, unavailable);

  // Served over http(s), the page keeps working offline after its first visit: the worker stores
  // this page, in its language, with the files every page shares.
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    const page = location.pathname.split('/').pop() || 'index.html';
    navigator.serviceWorker
      .register(`service-worker.js?page=${encodeURIComponent(page)}`)
      .catch(() => {});
  }
})();
