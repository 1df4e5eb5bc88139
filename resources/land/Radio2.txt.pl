Super6 i Spiel77
tylko Super6
tylko Spiel77
ani Super6, ani Spiel77
