// The browser's side of the web platform: input, the hidden text field, visibility, the GL
// context's loss, localStorage and the hosting page's bridge. Events are queued here and taken by
// the client once per turn as one JSON text, so no script calls into the client while it runs.
// Nothing here evaluates text as code.

// The library is copied into the program's script member by member, so the helpers are written as
// plain functions and hold no objects made at load.
mergeInto(LibraryManager.library, {
    $NimboWeb: {
        queue: [],
        callbacks: [], // the page's calls of the client's callbacks, for the page bridge
        canvas: null,
        input: null,
        stageScale: 1, // CSS pixels to a unit of the client's stage
        composing: false,
        pointers: null, // a Map: the browser's pointer id -> ours (0 is the mouse, touches from 1)
        // The hidden field keeps one character so that a backspace on an on-screen keyboard, which
        // sends no key code, still shows as a deletion.
        sentinel: '\u200b',

        push: function (event) {
            NimboWeb.queue.push(event);
        },
        ratio: function () {
            return window.devicePixelRatio || 1;
        },
        position: function (e) {
            const rect = NimboWeb.canvas.getBoundingClientRect();
            const r = NimboWeb.ratio();
            return [(e.clientX - rect.left) * r, (e.clientY - rect.top) * r];
        },
        pointerId: function (e, down) {
            if (e.pointerType === 'mouse') return 0;
            let id = NimboWeb.pointers.get(e.pointerId);
            if (id === undefined && down) {
                id = 1;
                const used = new Set(NimboWeb.pointers.values());
                while (used.has(id)) ++id;
                NimboWeb.pointers.set(e.pointerId, id);
            }
            return id;
        },
        mods: function (e) {
            return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
        },
        // Key names of KeyboardEvent.key -> the client's key codes (platform/Window.h).
        keys: {
            Backspace: 8, Tab: 9, Enter: 13, Escape: 27, Delete: 127, ArrowLeft: 0x100, ArrowRight: 0x101,
            ArrowUp: 0x102, ArrowDown: 0x103, Home: 0x104, End: 0x105, PageUp: 0x106, PageDown: 0x107,
        },
        shortcutKeys: { a: 0x108, c: 0x109, v: 0x10a, x: 0x10b, z: 0x10c },
        resetInput: function () {
            NimboWeb.input.value = NimboWeb.sentinel;
            NimboWeb.input.setSelectionRange(1, 1);
        },
        textFrom: function (value) {
            return value.split(NimboWeb.sentinel).join('');
        },

        install: function (canvas, input) {
            NimboWeb.pointers = new Map();
            NimboWeb.canvas = canvas;
            NimboWeb.input = input;
            const push = NimboWeb.push;

            canvas.addEventListener('pointerdown', (e) => {
                const id = NimboWeb.pointerId(e, true);
                canvas.setPointerCapture(e.pointerId);
                const [x, y] = NimboWeb.position(e);
                push({ k: 'down', p: id, x, y, b: e.button + 1 });
            });
            // A press on the canvas leaves the hidden field its focus: whether the press ends the
            // typing is the client's to judge, and a blur would close an on-screen keyboard.
            canvas.addEventListener('mousedown', (e) => {
                if (document.activeElement === input) e.preventDefault();
            });
            canvas.addEventListener('pointermove', (e) => {
                const id = NimboWeb.pointerId(e, false);
                if (id === undefined) return;
                const [x, y] = NimboWeb.position(e);
                push({ k: 'move', p: id, x, y });
            });
            const up = (e) => {
                const id = NimboWeb.pointerId(e, false);
                if (id === undefined) return;
                if (id !== 0) NimboWeb.pointers.delete(e.pointerId);
                const [x, y] = NimboWeb.position(e);
                push({ k: 'up', p: id, x, y, b: e.button + 1 });
            };
            canvas.addEventListener('pointerup', up);
            canvas.addEventListener('pointercancel', up);
            canvas.addEventListener('contextmenu', (e) => e.preventDefault());
            canvas.addEventListener('wheel', (e) => {
                e.preventDefault();
                // One step of a mouse wheel is about 100 pixels; the client counts steps.
                const scale = e.deltaMode === 1 ? 1 / 3 : e.deltaMode === 2 ? 10 : 1 / 100;
                push({ k: 'wheel', x: -e.deltaX * scale, y: -e.deltaY * scale });
            }, { passive: false });

            window.addEventListener('keydown', (e) => {
                const typing = document.activeElement === input;
                if (e.isComposing || e.keyCode === 229) return;
                let key = NimboWeb.keys[e.key];
                if (key === undefined && (e.ctrlKey || e.metaKey)) key = NimboWeb.shortcutKeys[e.key.toLowerCase()];
                if (key === undefined) return;
                // While typing, a backspace comes from the field's own deletion (see 'input'), and a
                // paste from the field's own paste, as text: the system's clipboard is the browser's.
                if (typing && (key === 8 || key === 0x10a)) return;
                push({ k: 'key', key, m: NimboWeb.mods(e), r: e.repeat });
                if (key === 9 || (!typing && key >= 0x100 && key <= 0x107)) e.preventDefault();
            });
            window.addEventListener('keyup', (e) => {
                let key = NimboWeb.keys[e.key];
                if (key === undefined && (e.ctrlKey || e.metaKey)) key = NimboWeb.shortcutKeys[e.key.toLowerCase()];
                if (key !== undefined) push({ k: 'keyup', key, m: NimboWeb.mods(e) });
            });

            input.addEventListener('compositionstart', () => {
                NimboWeb.composing = true;
            });
            input.addEventListener('compositionupdate', (e) => {
                const text = e.data || '';
                push({ k: 'compose', t: text, c: [...text].length });
            });
            input.addEventListener('compositionend', (e) => {
                NimboWeb.composing = false;
                push({ k: 'compose', t: '', c: 0 });
                if (e.data) push({ k: 'text', t: e.data });
                NimboWeb.resetInput();
            });
            input.addEventListener('input', (e) => {
                if (NimboWeb.composing || e.isComposing) return;
                const type = e.inputType || '';
                if (type.startsWith('delete')) {
                    if (type === 'deleteContentBackward') push({ k: 'key', key: 8, m: 0, r: false });
                    else if (type === 'deleteContentForward') push({ k: 'key', key: 127, m: 0, r: false });
                } else {
                    const text = e.data != null ? e.data : NimboWeb.textFrom(input.value);
                    if (text) push({ k: 'text', t: text });
                }
                NimboWeb.resetInput();
            });
            input.addEventListener('blur', () => {
                if (NimboWeb.composing) {
                    NimboWeb.composing = false;
                    push({ k: 'compose', t: '', c: 0 });
                }
            });

            document.addEventListener('visibilitychange', () => push({ k: document.hidden ? 'hidden' : 'shown' }));
            window.addEventListener('focus', () => push({ k: 'focus' }));
            window.addEventListener('blur', () => push({ k: 'blur' }));
            window.addEventListener('resize', () => push({ k: 'resize' }));
            // A change of the pixel ratio (a zoom, another screen) is no resize of the window.
            const watchRatio = () => {
                const query = matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
                query.addEventListener('change', () => {
                    push({ k: 'resize' });
                    watchRatio();
                }, { once: true });
            };
            watchRatio();
            canvas.addEventListener('webglcontextlost', (e) => {
                e.preventDefault(); // without this the browser never restores it
                push({ k: 'lost' });
            });
            canvas.addEventListener('webglcontextrestored', () => push({ k: 'restored' }));
            if (document.hidden) push({ k: 'hidden' });
        },
    },

    nimbo_web_install__deps: ['$NimboWeb'],
    nimbo_web_install: function () {
        const canvas = Module.canvas || document.getElementById('canvas');
        let input = document.getElementById('nimbo-text');
        if (!input) {
            input = document.createElement('input');
            input.id = 'nimbo-text';
            document.body.appendChild(input);
        }
        input.setAttribute('autocomplete', 'off');
        input.setAttribute('autocapitalize', 'off');
        input.setAttribute('spellcheck', 'false');
        // What was typed is handed over at once, so a correction of an earlier word cannot reach it.
        input.setAttribute('autocorrect', 'off');
        // Out of sight but not hidden: a field that is not shown takes no input method.
        Object.assign(input.style, {
            position: 'fixed', left: '0px', top: '0px', width: '1px', height: '1px', opacity: '0',
            border: '0', padding: '0', fontSize: '16px', pointerEvents: 'none', zIndex: '-1',
        });
        canvas.style.touchAction = 'none';
        NimboWeb.install(canvas, input);
    },

    // The queued events as a JSON array, or null when there are none; the caller frees the text.
    nimbo_web_take_events__deps: ['$NimboWeb', 'malloc'],
    nimbo_web_take_events: function () {
        if (!NimboWeb.queue.length) return 0;
        const text = JSON.stringify(NimboWeb.queue);
        NimboWeb.queue = [];
        return allocateUTF8(text);
    },

    nimbo_web_css_width__deps: ['$NimboWeb'],
    nimbo_web_css_width: function () {
        return NimboWeb.canvas.getBoundingClientRect().width;
    },
    nimbo_web_css_height__deps: ['$NimboWeb'],
    nimbo_web_css_height: function () {
        return NimboWeb.canvas.getBoundingClientRect().height;
    },
    nimbo_web_ratio__deps: ['$NimboWeb'],
    nimbo_web_ratio: function () {
        return NimboWeb.ratio();
    },
    nimbo_web_set_stage_scale__deps: ['$NimboWeb', '$NimboFrames'],
    nimbo_web_set_stage_scale: function (scale) {
        NimboWeb.stageScale = scale > 0 ? scale : 1;
        // A frame whose place in the stage stays the same moves with the stage's new scale.
        if (NimboFrames.frames) NimboFrames.frames.forEach((frame) => frame.nimboPlace && NimboFrames.show(frame));
    },
    nimbo_web_hidden: function () {
        return document.hidden ? 1 : 0;
    },
    nimbo_web_set_title: function (title) {
        document.title = UTF8ToString(title);
    },

    // Puts the hidden field over the edited text (window pixels), so that the input method's
    // window opens beside it, and focuses it; an on-screen keyboard opens with the focus.
    nimbo_web_text_start__deps: ['$NimboWeb'],
    nimbo_web_text_start: function (x, y, w, h) {
        const input = NimboWeb.input;
        const rect = NimboWeb.canvas.getBoundingClientRect();
        const r = NimboWeb.ratio();
        Object.assign(input.style, {
            left: rect.left + x / r + 'px', top: rect.top + y / r + 'px',
            width: Math.max(1, w / r) + 'px', height: Math.max(1, h / r) + 'px',
        });
        if (document.activeElement !== input) {
            NimboWeb.resetInput();
            input.focus({ preventScroll: true });
        }
    },
    nimbo_web_text_stop__deps: ['$NimboWeb'],
    nimbo_web_text_stop: function () {
        if (document.activeElement === NimboWeb.input) NimboWeb.input.blur();
    },

    // ------------------------------------------------------------------ localStorage
    // A browser may refuse storage (private modes, a full quota): that reads as empty and writes
    // are forgotten.
    nimbo_web_store_get__deps: ['malloc'],
    nimbo_web_store_get: function (key) {
        try {
            const value = window.localStorage.getItem(UTF8ToString(key));
            return value === null ? 0 : allocateUTF8(value);
        } catch (e) {
            return 0;
        }
    },
    nimbo_web_store_set: function (key, value) {
        try {
            window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
            return 1;
        } catch (e) {
            return 0;
        }
    },
    nimbo_web_store_remove: function (key) {
        try {
            window.localStorage.removeItem(UTF8ToString(key));
        } catch (e) {}
    },
    // Removes the keys that start with `prefix` (one named store).
    nimbo_web_store_clear: function (prefix) {
        try {
            const p = UTF8ToString(prefix);
            const doomed = [];
            for (let i = 0; i < window.localStorage.length; ++i) {
                const key = window.localStorage.key(i);
                if (key !== null && key.startsWith(p)) doomed.push(key);
            }
            doomed.forEach((key) => window.localStorage.removeItem(key));
        } catch (e) {}
    },

    // ------------------------------------------------------------------ the hosting page
    // The page offers `window.nimboPage` = { functions: {name: function}, settings: {...} } and
    // a place for the client's callbacks. A function is looked up by name among the table's own
    // entries and called with the arguments given; its result is ignored.
    nimbo_web_page_available: function () {
        const page = window.nimboPage;
        return page && typeof page.functions === 'object' ? 1 : 0;
    },
    nimbo_web_page_call: function (name, argsJson) {
        const page = window.nimboPage;
        if (!page || typeof page.functions !== 'object') return 0;
        const key = UTF8ToString(name);
        if (!Object.prototype.hasOwnProperty.call(page.functions, key)) return 0;
        const fn = page.functions[key];
        if (typeof fn !== 'function') return 0;
        let args = [];
        try {
            args = JSON.parse(UTF8ToString(argsJson));
        } catch (e) {}
        try {
            fn.apply(null, Array.isArray(args) ? args : []);
        } catch (e) {
            console.warn('page function ' + key + ' failed: ' + e);
        }
        return 1;
    },
    // Lets the page call the client's callback `name` with one text; the calls queue for the
    // client's next turn.
    nimbo_web_page_register__deps: ['$NimboWeb'],
    nimbo_web_page_register: function (name) {
        const key = UTF8ToString(name);
        const page = (window.nimboPage = window.nimboPage || {});
        page.client = page.client || {};
        page.client[key] = (value) => {
            NimboWeb.callbacks.push({ n: key, t: value == null ? '' : String(value) });
        };
    },
    nimbo_web_page_take__deps: ['$NimboWeb', 'malloc'],
    nimbo_web_page_take: function () {
        if (!NimboWeb.callbacks.length) return 0;
        const text = JSON.stringify(NimboWeb.callbacks);
        NimboWeb.callbacks = [];
        return allocateUTF8(text);
    },
    nimbo_web_page_setting__deps: ['malloc'],
    nimbo_web_page_setting: function (key) {
        const page = window.nimboPage;
        const settings = page && page.settings;
        const name = UTF8ToString(key);
        if (!settings || !Object.prototype.hasOwnProperty.call(settings, name)) return 0;
        const value = settings[name];
        return value == null ? 0 : allocateUTF8(String(value));
    },
    nimbo_web_page_search__deps: ['malloc'],
    nimbo_web_page_search: function () {
        return allocateUTF8(window.location.search || '');
    },
    nimbo_web_open_url: function (url) {
        // Apart from this page: the new tab gets no handle on it. The browser gives none back
        // either, so a pop-up blocker's refusal cannot be told.
        window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
        return 1;
    },
    // ------------------------------------------------------------------ web views
    // Iframes over the canvas for the pages that the client shows. A framed page may run its own
    // scripts, in an origin of its own, and may neither navigate this page nor reach it.
    $NimboFrames: {
        frames: null, // id -> iframe
        next: 1,
        // Puts a frame at its place in units of the stage (kept as frame.nimboPlace). An enlarged
        // stage enlarges the page in the frame with it, so that it keeps its look.
        show: function (frame) {
            const [x, y, w, h] = frame.nimboPlace;
            const rect = NimboWeb.canvas.getBoundingClientRect();
            const k = NimboWeb.stageScale;
            Object.assign(frame.style, {
                display: 'block', left: rect.left + x * k + 'px', top: rect.top + y * k + 'px', width: w + 'px',
                height: h + 'px', transformOrigin: '0 0', transform: k === 1 ? '' : 'scale(' + k + ')',
            });
        },
    },
    nimbo_web_frame_open__deps: ['$NimboFrames'],
    nimbo_web_frame_open: function () {
        if (!NimboFrames.frames) NimboFrames.frames = new Map();
        const frame = document.createElement('iframe');
        frame.setAttribute('sandbox', 'allow-scripts allow-forms allow-popups');
        frame.setAttribute('referrerpolicy', 'no-referrer');
        frame.className = 'nimbo-web-view';
        Object.assign(frame.style, {
            position: 'fixed', border: '0', margin: '0', padding: '0', display: 'none', background: '#fffdf6',
        });
        document.body.appendChild(frame);
        const id = NimboFrames.next++;
        NimboFrames.frames.set(id, frame);
        return id;
    },
    nimbo_web_frame_load__deps: ['$NimboFrames'],
    nimbo_web_frame_load: function (id, url) {
        const frame = NimboFrames.frames && NimboFrames.frames.get(id);
        const address = UTF8ToString(url);
        if (frame && /^https?:\/\//i.test(address)) frame.src = address;
    },
    nimbo_web_frame_place__deps: ['$NimboFrames', '$NimboWeb'],
    nimbo_web_frame_place: function (id, x, y, w, h) {
        const frame = NimboFrames.frames && NimboFrames.frames.get(id);
        if (!frame) return;
        if (!(w > 0 && h > 0)) {
            frame.nimboPlace = null;
            frame.style.display = 'none';
            return;
        }
        frame.nimboPlace = [x, y, w, h];
        NimboFrames.show(frame);
    },
    nimbo_web_frame_close__deps: ['$NimboFrames'],
    nimbo_web_frame_close: function (id) {
        const frame = NimboFrames.frames && NimboFrames.frames.get(id);
        if (!frame) return;
        frame.remove();
        NimboFrames.frames.delete(id);
    },

    // ------------------------------------------------------------------ pictures
    // Decodes PNG or JPEG bytes with the browser's decoder, off the client's turn; the straight
    // RGBA pixels go to the client's nimbo_web_picture_done, or an error text.
    nimbo_web_picture_decode__deps: ['malloc'],
    nimbo_web_picture_decode: function (id, bytes, size) {
        const data = HEAPU8.slice(bytes, bytes + size);
        const finish = (pixels, width, height, error) => {
            let ptr = 0, text = 0;
            if (pixels) {
                ptr = _malloc(pixels.length);
                HEAPU8.set(pixels, ptr);
            } else {
                text = allocateUTF8(error);
            }
            _nimbo_web_picture_done(id, ptr, width, height, text);
        };
        createImageBitmap(new Blob([data]), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
            .then((bitmap) => {
                const width = bitmap.width, height = bitmap.height;
                let canvas;
                if (typeof OffscreenCanvas === 'function') {
                    canvas = new OffscreenCanvas(width, height);
                } else {
                    canvas = document.createElement('canvas');
                    canvas.width = width;
                    canvas.height = height;
                }
                const g = canvas.getContext('2d', { willReadFrequently: true });
                g.drawImage(bitmap, 0, 0);
                bitmap.close();
                finish(g.getImageData(0, 0, width, height).data, width, height, '');
            })
            .catch((e) => finish(null, 0, 0, 'picture does not decode: ' + e));
    },

    // ------------------------------------------------------------------ sound
    // Web Audio. Browsers keep a context silent until the page's first gesture, so it is resumed
    // on the first press or key. Sounds decode in the background; one asked to play before it is
    // ready is left out, except the loop, which starts once its sound is there.
    $NimboAudio: {
        context: null,
        sounds: null, // id -> { buffer, start, end }
        loop: null, // { id, volume, source, gain }
        make: function () {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return false;
            NimboAudio.context = new Context();
            NimboAudio.sounds = new Map();
            const wake = () => {
                if (NimboAudio.context.state !== 'running') NimboAudio.context.resume().catch(() => {});
            };
            ['pointerdown', 'keydown', 'touchend'].forEach((type) => window.addEventListener(type, wake, true));
            return true;
        },
        // The first and last sample louder than the encoder's silence, in seconds.
        audible: function (buffer) {
            const quiet = 64 / 32768;
            let first = buffer.length, last = 0;
            for (let c = 0; c < buffer.numberOfChannels; ++c) {
                const samples = buffer.getChannelData(c);
                let i = 0;
                while (i < samples.length && Math.abs(samples[i]) <= quiet) ++i;
                let j = samples.length - 1;
                while (j > i && Math.abs(samples[j]) <= quiet) --j;
                if (i < samples.length) {
                    first = Math.min(first, i);
                    last = Math.max(last, j + 1);
                }
            }
            if (first >= last) return { start: 0, end: buffer.duration };
            return { start: first / buffer.sampleRate, end: last / buffer.sampleRate };
        },
        startLoop: function () {
            const loop = NimboAudio.loop, sound = loop && NimboAudio.sounds.get(loop.id);
            if (!sound || !sound.buffer || loop.source) return;
            const ctx = NimboAudio.context;
            loop.gain = ctx.createGain();
            loop.gain.gain.value = loop.volume;
            loop.gain.connect(ctx.destination);
            loop.source = ctx.createBufferSource();
            loop.source.buffer = sound.buffer;
            loop.source.loop = true;
            loop.source.loopStart = sound.start;
            loop.source.loopEnd = sound.end;
            loop.source.connect(loop.gain);
            loop.source.start(0, sound.start);
        },
        stopLoop: function () {
            const loop = NimboAudio.loop;
            NimboAudio.loop = null;
            if (loop && loop.source) {
                loop.source.stop();
                loop.source.disconnect();
                loop.gain.disconnect();
            }
        },
    },
    nimbo_web_audio_open__deps: ['$NimboAudio'],
    nimbo_web_audio_open: function () {
        try {
            return NimboAudio.make() ? 1 : 0;
        } catch (e) {
            return 0;
        }
    },
    nimbo_web_audio_load__deps: ['$NimboAudio'],
    nimbo_web_audio_load: function (id, bytes, size) {
        const data = HEAPU8.slice(bytes, bytes + size).buffer;
        const sound = { buffer: null, start: 0, end: 0 };
        NimboAudio.sounds.set(id, sound);
        NimboAudio.context.decodeAudioData(data).then((buffer) => {
            if (NimboAudio.sounds.get(id) !== sound) return; // released meanwhile
            sound.buffer = buffer;
            Object.assign(sound, NimboAudio.audible(buffer));
            NimboAudio.startLoop();
        }).catch(() => {
            NimboAudio.sounds.delete(id);
            console.warn('a sound does not decode');
        });
    },
    nimbo_web_audio_release__deps: ['$NimboAudio'],
    nimbo_web_audio_release: function (id) {
        if (NimboAudio.loop && NimboAudio.loop.id === id) NimboAudio.stopLoop();
        NimboAudio.sounds.delete(id);
    },
    nimbo_web_audio_play__deps: ['$NimboAudio'],
    nimbo_web_audio_play: function (id, volume) {
        const sound = NimboAudio.sounds.get(id), ctx = NimboAudio.context;
        if (!sound || !sound.buffer || ctx.state !== 'running') return;
        const gain = ctx.createGain();
        gain.gain.value = volume;
        gain.connect(ctx.destination);
        const source = ctx.createBufferSource();
        source.buffer = sound.buffer;
        source.connect(gain);
        source.onended = () => {
            source.disconnect();
            gain.disconnect();
        };
        source.start();
    },
    nimbo_web_audio_loop__deps: ['$NimboAudio'],
    nimbo_web_audio_loop: function (id, volume) {
        NimboAudio.stopLoop();
        NimboAudio.loop = { id, volume, source: null, gain: null };
        NimboAudio.startLoop();
    },
    nimbo_web_audio_loop_volume__deps: ['$NimboAudio'],
    nimbo_web_audio_loop_volume: function (volume) {
        const loop = NimboAudio.loop;
        if (!loop) return;
        loop.volume = volume;
        if (loop.gain) loop.gain.gain.value = volume;
    },
    nimbo_web_audio_stop_loop__deps: ['$NimboAudio'],
    nimbo_web_audio_stop_loop: function () {
        NimboAudio.stopLoop();
    },

    // ------------------------------------------------------------------ clipboard
    // Reading the system clipboard needs the user's permission each time, so the text that the
    // client knows is the last one copied from it or pasted into the page.
    $NimboClipboard: {
        text: '',
        watching: false,
    },
    nimbo_web_clipboard_watch__deps: ['$NimboClipboard'],
    nimbo_web_clipboard_watch: function () {
        if (NimboClipboard.watching) return;
        NimboClipboard.watching = true;
        window.addEventListener('paste', (e) => {
            if (e.clipboardData) NimboClipboard.text = e.clipboardData.getData('text/plain') || '';
        }, true);
    },
    nimbo_web_clipboard_text__deps: ['$NimboClipboard', 'malloc'],
    nimbo_web_clipboard_text: function () {
        return allocateUTF8(NimboClipboard.text);
    },
    nimbo_web_clipboard_set__deps: ['$NimboClipboard'],
    nimbo_web_clipboard_set: function (text) {
        const value = UTF8ToString(text);
        NimboClipboard.text = value;
        if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(() => {});
    },
});
