# Deployment values. Each becomes a constant of the generated BuildSettings.h.
set(QUILLFEN_TEXT_LANGUAGE en CACHE STRING "The language of the texts and word pictures: en or th")
set_property(CACHE QUILLFEN_TEXT_LANGUAGE PROPERTY STRINGS en th)
set(QUILLFEN_UPDATE_ADDRESS http://127.0.0.1:8080/DerivEzudud CACHE STRING
    "The update server that the game asks when it is given no other")
set(QUILLFEN_PUBLISHER_SITE https://www.publisher.invalid CACHE STRING
    "The publisher's web site, which wall posts link to; without a closing /")
set(QUILLFEN_STORE_PAGE_ADDRESS https://store.invalid/quillfen CACHE STRING
    "The game's page in the store, to which an outdated game leads")
set(QUILLFEN_SHARE_PICTURE_ADDRESS https://www.publisher.invalid/quillfen.png CACHE STRING
    "The picture of wall posts")
set(QUILLFEN_WEB_LOGIN_SITE https://login.publisher.invalid CACHE STRING
    "The site of the publisher's log-in page; without a closing /")
set(QUILLFEN_MESSENGER_ADDRESS https://messenger.invalid CACHE STRING
    "The site of the messenger's share page; without a closing /")
set(QUILLFEN_SOCIAL_GRAPH_ADDRESS https://graph.social.invalid/ CACHE STRING
    "Where the social network serves profile pictures; with a closing /")

# The ids and keys of outside services. The desktop's Java side contacts none of them.
set(QUILLFEN_STORE_PUBLIC_KEY placeholder CACHE STRING "The store's RSA public key, as one line of Base64")
set(QUILLFEN_INSTALL_TRACKING_ID 1000 CACHE STRING "Install tracking: the application id, a four-digit number")
set(QUILLFEN_INSTALL_TRACKING_KEY placeholder CACHE STRING "Install tracking: the key, 32 hex digits")
set(QUILLFEN_OFFER_WALL_ID placeholder CACHE STRING "The offer wall: the application id, a UUID")
set(QUILLFEN_OFFER_WALL_KEY placeholder CACHE STRING "The offer wall: the secret key, 20 letters and digits")
set(QUILLFEN_CONVERSION_TRACKING_ID 10000 CACHE STRING "Conversion tracking: the advertiser id, five digits")
set(QUILLFEN_CONVERSION_TRACKING_KEY placeholder CACHE STRING "Conversion tracking: the key, 32 hex digits")
set(QUILLFEN_ADVERTISING_KEY placeholder CACHE STRING "Advertising: the application key, 32 hex digits")

# The member platform, and what the developer scenes try it and the fake server with.
set(QUILLFEN_MEMBER_SERVICE_ADDRESS https://members.publisher.invalid/ CACHE STRING
    "The member platform's web service; with a closing /")
set(QUILLFEN_MEMBER_SIGNING_KEY 0123456789 CACHE STRING "The member platform's key, 10 upper-case hex digits")
set(QUILLFEN_MEMBER_SIGNATURE_START 0 CACHE STRING "The digest's digit at which a registration's signature begins")
set(QUILLFEN_TEST_ACCOUNT tester CACHE STRING "The account that the developers' log-in scene registers")
set(QUILLFEN_TEST_PASSWORD 000000 CACHE STRING "Its password, six digits")
set(QUILLFEN_TEST_EMAIL tester@publisher.invalid CACHE STRING "Its e-mail address")
set(QUILLFEN_TEST_SERVER_HOST 127.0.0.1 CACHE STRING "The developers' game server, which the demo scene names")
set(QUILLFEN_FAKE_LOGIN_KEYWORDS "KUVO;MADW;JIXT;BOQY;FLUNZ;GEWY" CACHE STRING
    "The fake log-in's six commands: tutorial, level, P-coins, stars, stage, reset")
list(JOIN QUILLFEN_FAKE_LOGIN_KEYWORDS "\", \"" fake_login_keywords)

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
