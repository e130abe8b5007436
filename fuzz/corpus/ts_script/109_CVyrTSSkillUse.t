CQelTSTrigger
{
    tid = "109";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSSkillUse
            {
                idx = "-1";
                rp = "0";
                stype = "3";
                tidx = "-1";
                ttype = "-1";
            }
        }
    }
}
