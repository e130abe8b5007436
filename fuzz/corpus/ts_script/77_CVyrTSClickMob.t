CQelTSTrigger
{
    tid = "77";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSClickMob
            {
                mgidx = "-1";
            }
        }
    }
}
