// How the page shows the numbers inside the game's label texts, for the
// labels whose layout node asks for it ("show", data-show). The game writes
// its numbers plainly ("Tap power: 1234567.9", "12345678m", "58"); the page
// presents them in the player's language:
//   number   5 digits and more grouped (12,345,678m; 12.345.678m in German),
//            the language's decimal sign, at most two decimals
//   compact  for narrow places: from 10,000 up a short form (1.23M, 1,23 Mio.,
//            123万) where the language has one for that size, else as number
//   time     a count of seconds as m:ss or h:mm:ss (0:58, 1:02:03)
// Numbers written with an exponent (the game writes 1E+15 and up, 1E-05 and
// down that way) or that large keep a scientific form, in either mode.
// Only the numbers change: tags (<color=#ff0000>), digits joined to a word
// (x2, ru_RU) and dotted runs (a version 1.2.3) stay as they were written.
'use strict';

(function (page) {
  // A number of a label text, or a tag to pass over whole. Not a number:
  // digits after a letter, digit, "_", "#", "." or ","; digits followed by
  // "." or "," and another digit. A unit may follow a number directly (12m).
  const TOKEN = /<[^<>]*>|(?<![\p{L}\p{N}_#.,])(\d+)(?:\.(\d+))?(E[+-]?\d+)?(?![.,]?\p{N})/gu;
  const SECONDS = /^(-?)(\d+)$/;
  const GROUPED_FROM_DIGITS = 5;  // 1234 reads at a glance; 12345 no longer does
  const COMPACT_FROM = 1e4;
  const SCIENTIFIC_FROM = 1e15;   // where the game's own text form turns scientific
  const MAX_DECIMALS = 2;

  // The formats of a language, each made the first time it is wanted (or
  // readied at a quiet moment, page.prepareNumbers): Intl.NumberFormat is
  // costly to make and cheap to use. By name: plain0..2 and grouped0..2
  // (with that many decimals), compact, scientific.
  const FORMAT_OPTIONS = { compact: { notation: 'compact', maximumSignificantDigits: 3 }, scientific: { notation: 'scientific', maximumFractionDigits: MAX_DECIMALS } };
  for (let decimals = 0; decimals <= MAX_DECIMALS; ++decimals) {
    FORMAT_OPTIONS['plain' + decimals] = { useGrouping: false, minimumFractionDigits: decimals, maximumFractionDigits: decimals };
    FORMAT_OPTIONS['grouped' + decimals] = { useGrouping: true, minimumFractionDigits: decimals, maximumFractionDigits: decimals };
  }
  const formatsByLocale = new Map();  // locale -> {name: its format, compactFrom}

  function formatsOf(locale) {
    if (!formatsByLocale.has(locale)) formatsByLocale.set(locale, {});
    return formatsByLocale.get(locale);
  }

  function format(formats, locale, name) {
    if (!formats[name]) formats[name] = new Intl.NumberFormat(locale, FORMAT_OPTIONS[name]);
    return formats[name];
  }

  // Where the compact form starts in a language (shortFormFrom), found once.
  function compactFrom(formats, locale) {
    if (formats.compactFrom === undefined) formats.compactFrom = Math.max(COMPACT_FROM, shortFormFrom(format(formats, locale, 'compact')));
    return formats.compactFrom;
  }

  // Some languages have no short form below millions (German writes 12.345,
  // not "12 Tsd."): their compact form of 12345 would be the rounded 12.300,
  // which reads as exact. Compact starts at the first power of ten that gets
  // a short form.
  function shortFormFrom(compact) {
    for (let size = COMPACT_FROM; size < SCIENTIFIC_FROM; size *= 10) {
      if (compact.formatToParts(size).some(function (part) { return part.type === 'compact'; })) return size;
    }
    return SCIENTIFIC_FROM;
  }

  function presentNumber(written, whole, fraction, exponent, compact, locale) {
    const value = Number(written);
    if (!Number.isFinite(value)) return written;
    const formats = formatsOf(locale);
    if (exponent || Math.abs(value) >= SCIENTIFIC_FROM) return format(formats, locale, 'scientific').format(value);
    if (compact && Math.abs(value) >= compactFrom(formats, locale)) return format(formats, locale, 'compact').format(value);
    const decimals = Math.min(fraction ? fraction.length : 0, MAX_DECIMALS);
    return format(formats, locale, (whole.length >= GROUPED_FROM_DIGITS ? 'grouped' : 'plain') + decimals).format(value);
  }

  function presentNumbers(text, compact) {
    const locale = page.locale();
    TOKEN.lastIndex = 0;
    return text.replace(TOKEN, function (written, whole, fraction, exponent) {
      return whole === undefined ? written : presentNumber(written, whole, fraction, exponent, compact, locale);
    });
  }

  function twoDigits(n) { return (n < 10 ? '0' : '') + n; }

  // A text that is not a whole count of seconds is shown as it is.
  function presentSeconds(text) {
    const match = SECONDS.exec(text);
    if (!match) return text;
    const total = Number(match[2]);
    const hours = Math.floor(total / 3600);
    const minutes = Math.floor(total / 60) % 60;
    const seconds = total % 60;
    return match[1] + (hours > 0 ? hours + ':' + twoDigits(minutes) : String(minutes)) + ':' + twoDigits(seconds);
  }

  const PRESENTERS = {
    number: function (text) { return presentNumbers(text, false); },
    compact: function (text) { return presentNumbers(text, true); },
    time: presentSeconds,
  };

  // The layout's "show" values (web/screen_builder.js checks a node's).
  page.presentations = Object.freeze(Object.keys(PRESENTERS));

  // Makes the current language's formats now, at a quiet moment, rather
  // than in the frame that first shows a number (web/screens.js asks before
  // a screen full of them comes): one after another while timeLeft() holds.
  // Answers whether some are still to make.
  page.prepareNumbers = function (timeLeft) {
    const locale = page.locale();
    const formats = formatsOf(locale);
    for (const name of Object.keys(FORMAT_OPTIONS)) {
      if (formats[name]) continue;
      format(formats, locale, name);
      if (!timeLeft()) return true;
    }
    compactFrom(formats, locale);
    return false;
  };

  // `text` as the page shows it for the presentation `show`, in the current
  // language; the game's colour tags pass through untouched.
  page.presentText = function (text, show) {
    return PRESENTERS[show](text);
  };
})(self.DeepOrePage = self.DeepOrePage || {});
