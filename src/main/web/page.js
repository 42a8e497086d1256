// The page that hosts the client. It checks that the browser can run it, hands it the settings,
// and keeps the table of page functions that the client calls by name. Nothing is evaluated.
(function () {
    'use strict';

    const messages = {
        unsupported: 'Trình duyệt này không chạy được trò chơi: cần WebGL và WebAssembly. '
            + 'Hãy mở trang bằng một trình duyệt mới hơn.',
        failed: 'Không tải được trò chơi. Hãy tải lại trang.',
    };

    function show(text) {
        const box = document.getElementById('nimbo-message');
        box.textContent = text;
        box.hidden = false;
        const canvas = document.getElementById('canvas');
        if (canvas) canvas.hidden = true;
    }

    function canRun() {
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return false;
        try {
            const canvas = document.createElement('canvas');
            return !!canvas.getContext('webgl', { stencil: true });
        } catch (e) {
            return false;
        }
    }

    // What the page did at the client's request, for the site's analytics (each is also
    // announced as the window event "nimbo:" + name).
    const record = [];
    function note(name, args) {
        record.push({ name, args });
        window.dispatchEvent(new CustomEvent('nimbo:' + name, { detail: args }));
    }

    function isWebAddress(text) {
        try {
            const url = new URL(text);
            return url.protocol === 'http:' || url.protocol === 'https:';
        } catch (e) {
            return false;
        }
    }

    // The functions that the client may call. Only these exist for it.
    const functions = {
        getCurrentDomain() {
            note('getCurrentDomain', []);
            const client = window.nimboPage.client;
            if (client && typeof client.setCurrentDomain === 'function') client.setCurrentDomain(window.location.host);
        },
        logout() {
            note('logout', []);
        },
        logLoginEvent() {
            note('logLoginEvent', []);
        },
        logRegisterEvent() {
            note('logRegisterEvent', []);
        },
        logLoginFBEvent() {
            note('logLoginFBEvent', []);
        },
        logRegisterFBEvent() {
            note('logRegisterFBEvent', []);
        },
        // A top-up was credited: by SMS or by card, with the amount.
        addMoneySMSWeb(amount) {
            note('addMoneySMSWeb', [amount]);
        },
        addMoneyCardWeb(amount) {
            note('addMoneyCardWeb', [amount]);
        },
        // Takes the player through the Facebook login of application `appId`, which returns to `home`.
        redirect_fb(appId, home) {
            note('redirect_fb', [appId, home]);
            if (!appId || !isWebAddress(home)) return;
            window.location.assign('https://www.facebook.com/dialog/oauth?client_id=' + encodeURIComponent(appId)
                + '&redirect_uri=' + encodeURIComponent(home) + '&response_type=token');
        },
    };

    window.nimboPage = {
        functions: Object.freeze(functions),
        settings: Object.freeze(Object.assign({}, window.nimboSettings || {})),
        client: {}, // the client's callbacks, such as setCurrentDomain, once it has started
        record,
    };

    // The program that this page hosts: the client, unless the page's script tag names another.
    const program = (document.currentScript && document.currentScript.dataset.program) || 'nimbo.js';

    function start() {
        if (!canRun()) {
            show(messages.unsupported);
            return;
        }
        window.Module = {
            canvas: document.getElementById('canvas'),
            print: (text) => console.log(text),
            printErr: (text) => console.error(text),
            onAbort: () => show(messages.failed),
        };
        const script = document.createElement('script');
        script.src = program;
        script.onerror = () => show(messages.failed);
        document.body.appendChild(script);
    }

    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
    else start();
})();
