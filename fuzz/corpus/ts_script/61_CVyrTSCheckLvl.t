CQelTSTrigger
{
    tid = "61";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckLvl
            {
                maxlvl = "0";
                minlvl = "0";
            }
        }
    }
}
