/*
 * Gives each text key a compile-time name, so that a typing error in a key's name stops the build
 * instead of showing an empty text. The constants are passed to LocaleManager::Localize, which
 * looks their value up in the current collection. The array All repeats them for code that has to
 * walk over every key, such as the test that checks the shipped English and Chinese collections. A
 * new key therefore needs its constant, its row in All and a text in both collections; without the
 * row, that test does not notice a missing text. A second, smaller namespace at the end repeats
 * four of the keys with the same values.
 */
#pragma once

// Every text key of the training programme; each constant is its own name.
namespace Mindloft::LocalizationKeys {

// Name and value have to stay equal. The compiler checks the name but not the value: a misspelt
// value still builds, and Localize then returns an empty text for it.
inline constexpr const char* BUTTON_BACK = "BUTTON_BACK";
// This key and the three PANEL_GAME keys after it are declared again in
// Mindloft::Localization::LocalizationKeys at the end. Both copies have to name the same entry, so
// change them together.
inline constexpr const char* COUNTDOWN_START = "COUNTDOWN_START";
// The ending _FORMAT marks a pattern: its text must contain "{0}" in both languages, which the
// test checks by this ending. Localize returns the pattern unfilled, and the caller puts the value
// in.
inline constexpr const char* PANEL_GAME_SCORE_FORMAT = "PANEL_GAME_SCORE_FORMAT";
// The Chinese text has a line break before "{0}". It is stored as an escape and becomes a real
// line break in Localize, so text read straight from the collection still shows the backslash.
inline constexpr const char* PANEL_GAME_ROUND_FORMAT = "PANEL_GAME_ROUND_FORMAT";
inline constexpr const char* PANEL_GAME_TIME_FORMAT = "PANEL_GAME_TIME_FORMAT";
// The values are string literals, so a string_view made from one of these constants stays valid
// for the whole run of the program.
inline constexpr const char* BUTTON_CANCEL = "BUTTON_CANCEL";
inline constexpr const char* BUTTON_CONFIRM = "BUTTON_CONFIRM";
inline constexpr const char* BUTTON_CONTINUE = "BUTTON_CONTINUE";
inline constexpr const char* BUTTON_GAME_NEXT = "BUTTON_GAME_NEXT";
inline constexpr const char* BUTTON_JOIN = "BUTTON_JOIN";
inline constexpr const char* BUTTON_LOGIN = "BUTTON_LOGIN";
inline constexpr const char* BUTTON_LOGOUT = "BUTTON_LOGOUT";
// The tests expect exactly "OK" for this key in English, so rewording the text also means changing
// them.
inline constexpr const char* BUTTON_OK = "BUTTON_OK";
// This name is also the beginning of the next one, so a plain text search or rename for it touches
// both keys.
inline constexpr const char* BUTTON_PLAY = "BUTTON_PLAY";
inline constexpr const char* BUTTON_PLAY_AGAIN = "BUTTON_PLAY_AGAIN";
inline constexpr const char* BUTTON_PRIVACY = "BUTTON_PRIVACY";
inline constexpr const char* BUTTON_QUIT = "BUTTON_QUIT";
inline constexpr const char* BUTTON_REGISTER = "BUTTON_REGISTER";
inline constexpr const char* BUTTON_RESTART = "BUTTON_RESTART";
inline constexpr const char* BUTTON_RESUME = "BUTTON_RESUME";
// The label test expects "RETRY" for this key in English with capitals on, and a fixed Chinese
// text; rewording either one changes that test.
inline constexpr const char* BUTTON_RETRY = "BUTTON_RETRY";
inline constexpr const char* BUTTON_START = "BUTTON_START";
inline constexpr const char* BUTTON_TERMS = "BUTTON_TERMS";
// BUTTON_TUTORIAL and BUTTON_TUTORIAL_SKIP are separate entries; a lookup of the longer key does
// not fall back to the shorter one.
inline constexpr const char* BUTTON_TUTORIAL = "BUTTON_TUTORIAL";
inline constexpr const char* BUTTON_TUTORIAL_SKIP = "BUTTON_TUTORIAL_SKIP";
inline constexpr const char* BUTTON_WOD_FINISH = "BUTTON_WOD_FINISH";
inline constexpr const char* CHART_DATE = "CHART_DATE";
inline constexpr const char* DIALOG_MESSAGE_HEADPHONES = "DIALOG_MESSAGE_HEADPHONES";
inline constexpr const char* DIALOG_MESSAGE_LOGOUT = "DIALOG_MESSAGE_LOGOUT";
inline constexpr const char* DIALOG_MESSAGE_WOD_COMPLETE = "DIALOG_MESSAGE_WOD_COMPLETE";
// A title among the messages: the keys are not sorted. All follows this same order, so put a new
// key at the same place in both lists.
inline constexpr const char* DIALOG_TITLE_WOD_COMPLETE = "DIALOG_TITLE_WOD_COMPLETE";
inline constexpr const char* DIALOG_MESSAGE_RESTART_CONFIRM = "DIALOG_MESSAGE_RESTART_CONFIRM";
inline constexpr const char* DIALOG_MESSAGE_SKIP_TUTORIAL_CONFIRM = "DIALOG_MESSAGE_SKIP_TUTORIAL_CONFIRM";
inline constexpr const char* DIALOG_MESSAGE_QUIT_CONFIRM = "DIALOG_MESSAGE_QUIT_CONFIRM";
// No code here falls back to this key by itself. Localize returns an empty text for a missing key,
// and showing a default instead is up to the caller.
inline constexpr const char* ERROR_DEFAULT = "ERROR_DEFAULT";
inline constexpr const char* ERROR_SERVER = "ERROR_SERVER";
// Keys that share a beginning, such as the three for EMAIL, are independent entries. Each one
// needs its own text in both collections.
inline constexpr const char* FORM_ERROR_AUTH_NOT_VALID = "FORM_ERROR_AUTH_NOT_VALID";
inline constexpr const char* FORM_ERROR_BIRTHDAY_NOT_VALID = "FORM_ERROR_BIRTHDAY_NOT_VALID";
inline constexpr const char* FORM_ERROR_EDUCATION_NOT_VALID = "FORM_ERROR_EDUCATION_NOT_VALID";
inline constexpr const char* FORM_ERROR_EMAIL_EMPTY = "FORM_ERROR_EMAIL_EMPTY";
inline constexpr const char* FORM_ERROR_EMAIL_NOT_VALID = "FORM_ERROR_EMAIL_NOT_VALID";
inline constexpr const char* FORM_ERROR_EMAIL_EXISTS = "FORM_ERROR_EMAIL_EXISTS";
inline constexpr const char* FORM_ERROR_GENDER_NOT_VALID = "FORM_ERROR_GENDER_NOT_VALID";
inline constexpr const char* FORM_ERROR_JOB_NOT_VALID = "FORM_ERROR_JOB_NOT_VALID";
// The LAST key comes before the FIRST key here and in All, while the LABEL_REGISTER_NAME keys
// below have them the other way round.
inline constexpr const char* FORM_ERROR_NAME_LAST_MIN_CHARS = "FORM_ERROR_NAME_LAST_MIN_CHARS";
inline constexpr const char* FORM_ERROR_NAME_FIRST_MIN_CHARS = "FORM_ERROR_NAME_FIRST_MIN_CHARS";
inline constexpr const char* FORM_ERROR_PASSWORD_EMPTY = "FORM_ERROR_PASSWORD_EMPTY";
inline constexpr const char* FORM_ERROR_PASSWORD_NOT_VALID = "FORM_ERROR_PASSWORD_NOT_VALID";
inline constexpr const char* FORM_ERROR_PASSWORD_NO_MATCH = "FORM_ERROR_PASSWORD_NO_MATCH";
inline constexpr const char* FORM_ERROR_USER_AGREEMENT = "FORM_ERROR_USER_AGREEMENT";
inline constexpr const char* GAME_HIDE_AND_SEEK = "GAME_HIDE_AND_SEEK";
inline constexpr const char* GAME_MEMORY_WALL = "GAME_MEMORY_WALL";
inline constexpr const char* GAME_REACT = "GAME_REACT";
inline constexpr const char* GAME_BALANCE = "GAME_BALANCE";
inline constexpr const char* GAME_PIZZA = "GAME_PIZZA";
inline constexpr const char* INPUT_ANSWER_TYPE = "INPUT_ANSWER_TYPE";
inline constexpr const char* INPUT_EMAIL_TYPE = "INPUT_EMAIL_TYPE";
inline constexpr const char* INPUT_PASSWORD = "INPUT_PASSWORD";
inline constexpr const char* INPUT_PASSWORD_TYPE = "INPUT_PASSWORD_TYPE";
inline constexpr const char* INPUT_PASSWORD_CONFIRM = "INPUT_PASSWORD_CONFIRM";
inline constexpr const char* INPUT_USERNAME_EMAIL = "INPUT_USERNAME_EMAIL";
// The order of these three constants says nothing about the order of the parts in a date. That
// comes from the locale's DateEndianness: day first for en_US, year first for zh_CN.
inline constexpr const char* INPUT_DATE_DAY = "INPUT_DATE_DAY";
inline constexpr const char* INPUT_DATE_MONTH = "INPUT_DATE_MONTH";
inline constexpr const char* INPUT_DATE_YEAR = "INPUT_DATE_YEAR";
inline constexpr const char* KEYBOARD_TAB_ALL = "KEYBOARD_TAB_ALL";
inline constexpr const char* KEYBOARD_TAB_STROKES = "KEYBOARD_TAB_STROKES";
inline constexpr const char* LABEL_AGE = "LABEL_AGE";
// This key and its _OFFLINE form are two entries; the caller picks one, as the lookup knows
// nothing about being offline.
inline constexpr const char* LABEL_CHART_NO_DATA = "LABEL_CHART_NO_DATA";
inline constexpr const char* LABEL_CHART_NO_DATA_OFFLINE = "LABEL_CHART_NO_DATA_OFFLINE";
inline constexpr const char* LABEL_COGNITIVE_SKILL_PRIMARY = "LABEL_COGNITIVE_SKILL_PRIMARY";
inline constexpr const char* LABEL_COGNITIVE_SKILL_SECONDARY = "LABEL_COGNITIVE_SKILL_SECONDARY";
// LABEL_REGISTER_EDUCATION further down is a separate entry, as are the REGISTER forms of GENDER
// and JOB. A changed text in one does not reach the other.
inline constexpr const char* LABEL_EDUCATION = "LABEL_EDUCATION";
// The ending decides, not the beginning: this LABEL key needs "{0}" in its text just like the
// PANEL_GAME patterns.
inline constexpr const char* LABEL_GAME_PAUSE_FORMAT = "LABEL_GAME_PAUSE_FORMAT";
inline constexpr const char* LABEL_GENDER = "LABEL_GENDER";
inline constexpr const char* LABEL_HIGHSCORE = "LABEL_HIGHSCORE";
inline constexpr const char* LABEL_INDEX = "LABEL_INDEX";
inline constexpr const char* LABEL_JOB = "LABEL_JOB";
inline constexpr const char* LABEL_LANGUAGE = "LABEL_LANGUAGE";
inline constexpr const char* LABEL_LEVEL = "LABEL_LEVEL";
inline constexpr const char* LABEL_LOGIN = "LABEL_LOGIN";
inline constexpr const char* LABEL_MOOD = "LABEL_MOOD";
inline constexpr const char* LABEL_MUSIC = "LABEL_MUSIC";
inline constexpr const char* LABEL_NAME = "LABEL_NAME";
inline constexpr const char* LABEL_OPTIONS = "LABEL_OPTIONS";
inline constexpr const char* LABEL_PRIVACY = "LABEL_PRIVACY";
inline constexpr const char* LABEL_REGISTER_BIRTHDAY = "LABEL_REGISTER_BIRTHDAY";
inline constexpr const char* LABEL_REGISTER_EDUCATION = "LABEL_REGISTER_EDUCATION";
inline constexpr const char* LABEL_REGISTER_EMAIL = "LABEL_REGISTER_EMAIL";
inline constexpr const char* LABEL_REGISTER_FINISH = "LABEL_REGISTER_FINISH";
inline constexpr const char* LABEL_REGISTER_GENDER = "LABEL_REGISTER_GENDER";
inline constexpr const char* LABEL_REGISTER_JOB = "LABEL_REGISTER_JOB";
inline constexpr const char* LABEL_REGISTER_NAME_FIRST = "LABEL_REGISTER_NAME_FIRST";
inline constexpr const char* LABEL_REGISTER_NAME_LAST = "LABEL_REGISTER_NAME_LAST";
inline constexpr const char* LABEL_REGISTER_PASSWORD = "LABEL_REGISTER_PASSWORD";
inline constexpr const char* LABEL_SCORE = "LABEL_SCORE";
inline constexpr const char* LABEL_SFX = "LABEL_SFX";
inline constexpr const char* LABEL_SLEEP = "LABEL_SLEEP";
inline constexpr const char* LABEL_TERMS = "LABEL_TERMS";
inline constexpr const char* LABEL_TILES = "LABEL_TILES";
inline constexpr const char* LABEL_TOTAL_PLAYED = "LABEL_TOTAL_PLAYED";
// Plain text, for which no placeholder is required. The next key is the pattern with "{0}"; mixing
// the two up would either lose the value or show the raw placeholder.
inline constexpr const char* LABEL_WELCOME = "LABEL_WELCOME";
inline constexpr const char* LABEL_WELCOME_FORMAT = "LABEL_WELCOME_FORMAT";
inline constexpr const char* LABEL_WOD_COMPLETE = "LABEL_WOD_COMPLETE";
inline constexpr const char* LABEL_WOD_WELCOME = "LABEL_WOD_WELCOME";
inline constexpr const char* LABEL_WORKOUTS = "LABEL_WORKOUTS";
inline constexpr const char* LOADING_GAMES = "LOADING_GAMES";
inline constexpr const char* LOADING_GAME_DETAIL = "LOADING_GAME_DETAIL";
inline constexpr const char* LOADING_LOGGING = "LOADING_LOGGING";
inline constexpr const char* LOADING_LOGOUT = "LOADING_LOGOUT";
// Declared before the shorter LOADING_MOOD, in the same order as in All.
inline constexpr const char* LOADING_MOOD_LOGS = "LOADING_MOOD_LOGS";
inline constexpr const char* LOADING_MOOD = "LOADING_MOOD";
inline constexpr const char* LOADING_PROFILE = "LOADING_PROFILE";
inline constexpr const char* LOADING_REGISTRATION = "LOADING_REGISTRATION";
inline constexpr const char* LOADING_WORKOUTS = "LOADING_WORKOUTS";
inline constexpr const char* TAB_WOD = "TAB_WOD";
inline constexpr const char* TAB_GAMES = "TAB_GAMES";
inline constexpr const char* TAB_PROFILE = "TAB_PROFILE";
inline constexpr const char* TAB_SETTINGS = "TAB_SETTINGS";
inline constexpr const char* TOGGLE_PRIVACY = "TOGGLE_PRIVACY";
// All takes its size from its initialiser, so a key added after this one needs a row there but no
// count to update.
inline constexpr const char* TOGGLE_PROMOTIONS = "TOGGLE_PROMOTIONS";

// All of the above, in this order.
inline constexpr const char* All[] = {BUTTON_BACK,
                                      COUNTDOWN_START,
                                      PANEL_GAME_SCORE_FORMAT,
                                      PANEL_GAME_ROUND_FORMAT,
                                      PANEL_GAME_TIME_FORMAT,
                                      BUTTON_CANCEL,
                                      BUTTON_CONFIRM,
                                      BUTTON_CONTINUE,
                                      BUTTON_GAME_NEXT,
                                      BUTTON_JOIN,
                                      BUTTON_LOGIN,
                                      BUTTON_LOGOUT,
                                      BUTTON_OK,
                                      BUTTON_PLAY,
                                      BUTTON_PLAY_AGAIN,
                                      BUTTON_PRIVACY,
                                      BUTTON_QUIT,
                                      BUTTON_REGISTER,
                                      BUTTON_RESTART,
                                      BUTTON_RESUME,
                                      BUTTON_RETRY,
                                      BUTTON_START,
                                      BUTTON_TERMS,
                                      BUTTON_TUTORIAL,
                                      BUTTON_TUTORIAL_SKIP,
                                      BUTTON_WOD_FINISH,
                                      CHART_DATE,
                                      DIALOG_MESSAGE_HEADPHONES,
                                      DIALOG_MESSAGE_LOGOUT,
                                      DIALOG_MESSAGE_WOD_COMPLETE,
                                      DIALOG_TITLE_WOD_COMPLETE,
                                      DIALOG_MESSAGE_RESTART_CONFIRM,
                                      DIALOG_MESSAGE_SKIP_TUTORIAL_CONFIRM,
                                      DIALOG_MESSAGE_QUIT_CONFIRM,
                                      ERROR_DEFAULT,
                                      ERROR_SERVER,
                                      FORM_ERROR_AUTH_NOT_VALID,
                                      FORM_ERROR_BIRTHDAY_NOT_VALID,
                                      FORM_ERROR_EDUCATION_NOT_VALID,
                                      FORM_ERROR_EMAIL_EMPTY,
                                      FORM_ERROR_EMAIL_NOT_VALID,
                                      FORM_ERROR_EMAIL_EXISTS,
                                      FORM_ERROR_GENDER_NOT_VALID,
                                      FORM_ERROR_JOB_NOT_VALID,
                                      FORM_ERROR_NAME_LAST_MIN_CHARS,
                                      FORM_ERROR_NAME_FIRST_MIN_CHARS,
                                      FORM_ERROR_PASSWORD_EMPTY,
                                      FORM_ERROR_PASSWORD_NOT_VALID,
                                      FORM_ERROR_PASSWORD_NO_MATCH,
                                      FORM_ERROR_USER_AGREEMENT,
                                      GAME_HIDE_AND_SEEK,
                                      GAME_MEMORY_WALL,
                                      GAME_REACT,
                                      GAME_BALANCE,
                                      GAME_PIZZA,
                                      INPUT_ANSWER_TYPE,
                                      INPUT_EMAIL_TYPE,
                                      INPUT_PASSWORD,
                                      INPUT_PASSWORD_TYPE,
                                      INPUT_PASSWORD_CONFIRM,
                                      INPUT_USERNAME_EMAIL,
                                      INPUT_DATE_DAY,
                                      INPUT_DATE_MONTH,
                                      INPUT_DATE_YEAR,
                                      KEYBOARD_TAB_ALL,
                                      KEYBOARD_TAB_STROKES,
                                      LABEL_AGE,
                                      LABEL_CHART_NO_DATA,
                                      LABEL_CHART_NO_DATA_OFFLINE,
                                      LABEL_COGNITIVE_SKILL_PRIMARY,
                                      LABEL_COGNITIVE_SKILL_SECONDARY,
                                      LABEL_EDUCATION,
                                      LABEL_GAME_PAUSE_FORMAT,
                                      LABEL_GENDER,
                                      LABEL_HIGHSCORE,
                                      LABEL_INDEX,
                                      LABEL_JOB,
                                      LABEL_LANGUAGE,
                                      LABEL_LEVEL,
                                      LABEL_LOGIN,
                                      LABEL_MOOD,
                                      LABEL_MUSIC,
                                      LABEL_NAME,
                                      LABEL_OPTIONS,
                                      LABEL_PRIVACY,
                                      LABEL_REGISTER_BIRTHDAY,
                                      LABEL_REGISTER_EDUCATION,
                                      LABEL_REGISTER_EMAIL,
                                      LABEL_REGISTER_FINISH,
                                      LABEL_REGISTER_GENDER,
                                      LABEL_REGISTER_JOB,
                                      LABEL_REGISTER_NAME_FIRST,
                                      LABEL_REGISTER_NAME_LAST,
                                      LABEL_REGISTER_PASSWORD,
                                      LABEL_SCORE,
                                      LABEL_SFX,
                                      LABEL_SLEEP,
                                      LABEL_TERMS,
                                      LABEL_TILES,
                                      LABEL_TOTAL_PLAYED,
                                      LABEL_WELCOME,
                                      LABEL_WELCOME_FORMAT,
                                      LABEL_WOD_COMPLETE,
                                      LABEL_WOD_WELCOME,
                                      LABEL_WORKOUTS,
                                      LOADING_GAMES,
                                      LOADING_GAME_DETAIL,
                                      LOADING_LOGGING,
                                      LOADING_LOGOUT,
                                      LOADING_MOOD_LOGS,
                                      LOADING_MOOD,
                                      LOADING_PROFILE,
                                      LOADING_REGISTRATION,
                                      LOADING_WORKOUTS,
                                      TAB_WOD,
                                      TAB_GAMES,
                                      TAB_PROFILE,
                                      TAB_SETTINGS,
                                      TOGGLE_PRIVACY,
                                      TOGGLE_PROMOTIONS};

}  // namespace Mindloft::LocalizationKeys

// The keys of the mini-games' panels and countdown.
namespace Mindloft::Localization::LocalizationKeys {

// Code inside Mindloft::Localization that writes LocalizationKeys:: finds this smaller namespace
// first and the name search stops there. To reach the other keys it has to write
// Mindloft::LocalizationKeys::, as the tests do.
inline constexpr const char* COUNTDOWN_START = "COUNTDOWN_START";
// These copies have no rows of their own in All. They are covered because their values equal those
// of the first namespace, which the test walks over.
inline constexpr const char* PANEL_GAME_SCORE_FORMAT = "PANEL_GAME_SCORE_FORMAT";
// Compare keys by their text, for example as string_view. Both constants of this name are plain
// pointers, and == on them compares addresses, which need not be equal for equal text.
inline constexpr const char* PANEL_GAME_ROUND_FORMAT = "PANEL_GAME_ROUND_FORMAT";
inline constexpr const char* PANEL_GAME_TIME_FORMAT = "PANEL_GAME_TIME_FORMAT";

}  // namespace Mindloft::Localization::LocalizationKeys
